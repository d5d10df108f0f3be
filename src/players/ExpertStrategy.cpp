// Sampling and searching for each kind of decision; every average uses the same deals per option.
#include "players/ExpertStrategy.h"

#include <algorithm>
#include <bit>
#include <map>
#include <numeric>

#include "cards/Deck.h"
#include "players/DealSampler.h"
#include "players/FittedDeals.h"
#include "players/RestOfDeal.h"
#include "players/TrickSearch.h"
#include "table/TrickRules.h"

namespace th {
namespace {

// Makes each decision by dealing the unseen cards many times, searching every deal and adding the
// results to one Tally per option; the highest total wins. A deal whose search is stopped part way
// is left out for all options, so the totals stay comparable. The random draws are seeded from the
// seat's record through decisionSeed(), which makes them repeatable. All decisions share search_,
// so searchFor() must set its seat, limits and horizon before each one. The choose methods return
// the best option, and the options methods report them all from the same tallies.
constexpr int kDefer = 5;
// Passed as the hand size for the trump and give-back decisions, because the view's hand may still
// be only part of the round's: trump is chosen from the first five cards.
constexpr int kFullHand = 10;

std::size_t at(int oneBased) {
    return static_cast<std::size_t>(oneBased - 1);
}

// Running totals of one option over the deals searched.
struct Tally {
    // The search's own value decides between options. Payout and tricks are both read back out of
    // that same value and serve only to report the expected result.
    long long value = 0;
    long long payout = 0;
    long long tricks = 0;
    int count = 0;

    void add(int v, int target) {
        value += v;
        payout += TrickSearch::payoutOf(v);
        tricks += TrickSearch::tricksOf(v, target);
        ++count;
    }
};

// An eighth, a quarter and half way through the deals the worse half of the cards still in
// the running drop out, on the same deals for all: a card that far behind seldom comes back,
// and the cards left are searched on every deal.
void keepBetterHalf(std::vector<std::size_t>& live, const std::vector<Tally>& tallies, int dealt,
                    int deals) {
    constexpr int kFewestDeals = 8;
    // With 20 deals the checkpoints fall after deals 2, 5 and 10, and ten options shrink to 5,
    // then 3, then 2. Below 8 deals the first checkpoint would be 0, hence the minimum.
    const bool checkpoint = dealt == deals / 8 || dealt == deals / 4 || dealt == deals / 2;
    if (deals < kFewestDeals || !checkpoint || live.size() <= 2) {
        return;
    }
    // Only options still live are compared, and those have been searched on the same deals, so
    // totals serve as well as averages. The stable sort lets the earlier option survive a tie.
    std::stable_sort(live.begin(), live.end(), [&tallies](std::size_t a, std::size_t b) {
        return tallies[a].value > tallies[b].value;
    });
    live.resize((live.size() + 1) / 2);
    // Back in index order, so that later ties again go to the earlier candidate.
    std::sort(live.begin(), live.end());
}

void fill(ExpertChoice& choice, const Tally& t) {
    // With no deal searched, payout and tricks keep their defaults and nothing is divided by zero.
    if (t.count > 0) {
        choice.payout = static_cast<double>(t.payout) / t.count;
        choice.tricks = static_cast<double>(t.tricks) / t.count;
    }
    choice.samples = t.count;
}

SearchPosition positionOf(const SeatView& view, const std::array<CardMask, 3>& hands,
                          int classicSeats, VoidRecord voids) {
    SearchPosition p;
    p.hands = hands;
    p.classicSeats = classicSeats;
    p.voids = voids;
    p.trumpSuit = view.trumpSuit;
    const std::span<const Move> open = view.openTrick();
    p.trick.assign(open.begin(), open.end());
    // In an open trick the leader is whoever played its first card, not the seat now to move.
    p.leader = open.empty() ? view.toMove() : open.front().playerID;
    p.tricks = view.tricks;
    p.targets = view.targets;
    return p;
}

}  // namespace

ExpertStrategy::ExpertStrategy(std::uint64_t seed, ExpertBudget budget, ExpertSeating seating)
    : seed_(seed), budget_(budget), seating_(seating) {}

// Mixes the seed with the kind of decision, the hand, the number of cards played and the seat. The
// same record therefore gives the same deals again, while the kinds 0 to 3 keep decisions on one
// hand from sharing a stream. The arithmetic is unsigned, so overflow simply wraps.
std::uint64_t ExpertStrategy::decisionSeed(const SeatView& view, int kind) const {
    std::uint64_t h = seed_ * 0x9E3779B97F4A7C15ULL + static_cast<std::uint64_t>(kind);
    h ^= CardBits::of(view.hand) + 0x632BE59BD9B4E019ULL + (h << 6) + (h >> 2);
    h ^= view.played.size() * 0xBF58476D1CE4E5B9ULL + static_cast<std::uint64_t>(view.seat);
    return h;
}

std::chrono::steady_clock::time_point ExpertStrategy::deadline() const {
    return std::chrono::steady_clock::now() + budget_.timeCap;
}

// The search object outlives the decision, so each limit is either set or cleared here; one left
// over from the last decision would otherwise still apply. The clock starts with this call.
TrickSearch& ExpertStrategy::searchFor(int seat, std::size_t cards, Budgeted budgeted) {
    search_.setSeat(seat);
    search_.setDeadline(budget_.timeCap.count() > 0 ? std::optional(deadline()) : std::nullopt);
    // A card's deal begun just under the budget may run on to twice the budget, no further.
    // Trump and the card handed back come once a round and decide the most: they keep every
    // deal, and only the clock can cut them.
    const bool limited = budget_.nodes > 0 && budgeted == Budgeted::Nodes;
    // nodes() is a running count that is not reset here, so the limit is set relative to it: at
    // 300000 visited with a budget of 500000, the search stops at 1300000.
    search_.setNodeLimit(limited ? std::optional(search_.nodes() + 2 * budget_.nodes)
                                 : std::nullopt);
    // With both other seats on known rules only the seat's own cards branch: the whole round
    // is searched.
    constexpr int kAllSeats = 7;
    // For seat 3 the mask is 7 without bit 2, which is 3: both opponents must be on Classic rules.
    // Seat 3 is never marked Classic, so seats 1 and 2 cannot meet this test.
    const bool othersKnown = classicFor(seat) == (kAllSeats & ~(1 << (seat - 1)));
    const bool deep = othersKnown || static_cast<int>(cards) <= budget_.fullSearchCards;
    // A horizon of 0 stands for searching to the end of the round.
    search_.setHorizon(deep ? 0 : budget_.horizon);
    return search_;
}

ExpertChoice ExpertStrategy::choosePlay(const SeatView& view) {
    ExpertChoice choice;
    const std::vector<CardValue> legal = TrickRules::legalMoves(view.hand, view.openTrick());
    if (legal.empty()) {
        return choice;
    }
    // The lowest legal card stands in when not one deal could be searched in time.
    choice.card = *std::min_element(legal.begin(), legal.end(), [](CardValue a, CardValue b) {
        return a.rank != b.rank ? a.rank < b.rank : a.suit < b.suit;
    });
    SeededRandom random(decisionSeed(view, 0));
    // The clock starts before the deals are drawn: fitting them to known rules takes draws.
    TrickSearch& search = searchFor(view.seat, view.hand.size(), Budgeted::Nodes);
    const std::vector<FittedDeal> deals =
        fittedDeals(view, classicFor(view.seat), budget_.samples, random);
    std::map<int, Tally> tallies;
    const long long start = search.nodes();
    std::size_t searched = 0;
    for (const FittedDeal& deal : deals) {
        const auto values =
            search.rootValues(positionOf(view, deal.hands, classicFor(view.seat), deal.voids));
        // No values means a limit stopped the search inside this deal. Nothing of it has been
        // added, so the earlier totals still stand.
        if (values.empty()) {
            choice.cut = true;
            break;
        }
        for (const auto& mv : values) {
            tallies[CardBits::index(mv.card)].add(mv.value, view.targets[at(view.seat)]);
        }
        ++searched;
        // The budget is checked between deals, so the deal that crosses it still counts in full.
        // Crossing it on the very last deal cuts nothing.
        if (spent(search, start)) {
            choice.cut = choice.cut || searched < deals.size();
            break;
        }
    }
    const Tally* best = nullptr;
    for (const auto& [index, tally] : tallies) {
        // The map runs in card index order and the comparison is strict, so a tie goes to the
        // lowest index.
        if (best == nullptr || tally.value > best->value) {
            best = &tally;
            choice.card = CardBits::card(index);
        }
    }
    if (best != nullptr) {
        fill(choice, *best);
    }
    return choice;
}

struct ExpertStrategy::Tallied {
    std::vector<Tally> tallies;
    // Filled only by giveBackTallies(), as indices into tallies; the trump decisions leave it
    // empty.
    std::vector<std::size_t> live;  // the options still in the running
    bool cut = false;               // a deal could not be drawn
};

// Values the four suits and the deferral on each drawn deal. Entries 0 to 3 are suits 1 to 4, and
// entry 4 is the deferral.
ExpertStrategy::Tallied ExpertStrategy::trumpTallies(const SeatView& view) {
    SeededRandom random(decisionSeed(view, 1));
    constexpr int kSuits = 4;
    TrickSearch& search = searchFor(view.seat, kFullHand, Budgeted::ClockOnly);
    Tallied t;
    t.tallies.resize(kDefer);
    const int target = view.targets[at(view.seat)];
    for (int i = 0; i < budget_.samples; ++i) {
        const RestOfDeal rest = RestOfDeal::draw(view, random);
        SearchPosition p;
        p.hands = rest.hands;
        p.leader = view.seat;
        p.targets = view.targets;
        p.classicSeats = classicFor(view.seat);
        std::array<int, 5> values{};
        bool done = true;
        for (int suit = 1; suit <= kSuits && done; ++suit) {
            p.trumpSuit = suit;
            const auto v = search.value(p);
            done = v.has_value();
            // The 0 only fills the slot: a search without a value ends the loop and the whole deal
            // is dropped below.
            values[at(suit)] = v.value_or(0);
        }
        if (!done) {
            break;
        }
        // The deferral is worked out from the four suit values, so it has to wait until all of
        // them are known.
        values[at(kDefer)] = rest.deferredValue(values);
        for (std::size_t k = 0; k < values.size(); ++k) {
            t.tallies[k].add(values[k], target);
        }
    }
    return t;
}

ExpertChoice ExpertStrategy::chooseTrump(const SeatView& view) {
    constexpr std::size_t kSuits = 4;
    const std::vector<Tally> tallies = trumpTallies(view).tallies;
    ExpertChoice choice;
    // Starting from the deferral means a suit must be strictly better to replace it. If no deal
    // was finished all totals are 0 and the choice is 5.
    std::size_t best = at(kDefer);
    for (std::size_t k = 0; k < kSuits; ++k) {
        if (tallies[k].value > tallies[best].value) {
            best = k;
        }
    }
    choice.suit = static_cast<int>(best) + 1;
    fill(choice, tallies[best]);
    choice.cut = choice.samples < budget_.samples;
    return choice;
}

ExpertStrategy::Tallied ExpertStrategy::trumpFromTwoTallies(const SeatView& view, int s1, int s2) {
    Tallied t;
    t.tallies.resize(2);
    std::vector<Tally>& tallies = t.tallies;
    SeededRandom random(decisionSeed(view, 2));
    TrickSearch& search = searchFor(view.seat, kFullHand, Budgeted::ClockOnly);
    for (int i = 0; i < budget_.samples; ++i) {
        SearchPosition p;
        p.hands = RestOfDeal::draw(view, random).hands;
        p.leader = view.seat;
        p.targets = view.targets;
        p.classicSeats = classicFor(view.seat);
        p.trumpSuit = s1;
        const auto v1 = search.value(p);
        p.trumpSuit = s2;
        // The second suit is searched only if the first finished, and the deal is added only when
        // both did, so the two tallies always have equal counts.
        const auto v2 = v1 ? search.value(p) : std::nullopt;
        if (!v2) {
            break;
        }
        tallies[0].add(*v1, view.targets[at(view.seat)]);
        tallies[1].add(*v2, view.targets[at(view.seat)]);
    }
    return t;
}

ExpertChoice ExpertStrategy::chooseTrumpFromTwo(const SeatView& view, int s1, int s2) {
    const std::vector<Tally> tallies = trumpFromTwoTallies(view, s1, s2).tallies;
    ExpertChoice choice;
    // A tie, or no finished deal, keeps s1.
    const bool second = tallies[1].value > tallies[0].value;
    choice.suit = second ? s2 : s1;
    fill(choice, tallies[second ? 1 : 0]);
    choice.cut = choice.samples < budget_.samples;
    return choice;
}

// Values handing back each candidate on matching deals. The candidates must come from the view's
// hand, since each is taken out as the pulled card goes in and the hand has to keep its size.
ExpertStrategy::Tallied ExpertStrategy::giveBackTallies(const SeatView& view, int giver,
                                                        CardValue pulled,
                                                        std::span<const CardValue> candidates,
                                                        bool prune) {
    SeededRandom random(decisionSeed(view, 3));
    TrickSearch& search = searchFor(view.seat, kFullHand, Budgeted::ClockOnly);
    // Each option is its own record: the hand after the swap and the card the giver now holds.
    std::vector<SeatView> options;
    for (CardValue given : candidates) {
        SeatView after = view;
        std::erase(after.hand, given);
        after.hand.push_back(pulled);
        // The sampler reads this entry as well: if the giver is the seat that deferred trump and
        // the pulled card is a trump, it no longer has to deal that seat another one.
        after.exchanges.push_back({view.seat, giver, pulled, given});
        options.push_back(std::move(after));
    }
    Tallied t;
    t.tallies.resize(options.size());
    t.live.resize(options.size());
    std::iota(t.live.begin(), t.live.end(), std::size_t{0});
    const int target = view.targets[at(view.seat)];
    for (int i = 0; i < budget_.samples; ++i) {
        // One draw per deal, however many options are still live, so pruning does not change which
        // deals come later.
        const std::uint64_t dealSeed = random.range(0, 1 << 30);
        std::vector<int> values;
        for (const std::size_t k : t.live) {
            const SeatView& option = options[k];
            SeededRandom same(dealSeed);  // the same share of the unseen cards for every option
            const auto hands = DealSampler(option).sample(same);
            // The sampler answers none only when the record contradicts itself, and another seed
            // would not help, so the whole decision is given up.
            if (!hands) {
                t.cut = true;
                return t;
            }
            const auto v = search.value(positionOf(option, *hands, classicFor(view.seat), 0));
            if (!v) {
                break;
            }
            values.push_back(*v);
        }
        // Fewer values than live options means a search was stopped, so this deal is dropped for
        // all of them.
        if (values.size() < t.live.size()) {
            break;
        }
        for (std::size_t j = 0; j < t.live.size(); ++j) {
            // values[j] belongs to option live[j], so the totals must be added before pruning
            // rearranges live.
            t.tallies[t.live[j]].add(values[j], target);
        }
        if (prune) {
            keepBetterHalf(t.live, t.tallies, i + 1, budget_.samples);
        }
    }
    return t;
}

ExpertChoice ExpertStrategy::chooseGiveBack(const SeatView& view, int giver, CardValue pulled,
                                            std::span<const CardValue> candidates) {
    ExpertChoice choice;
    if (candidates.empty()) {
        return choice;
    }
    // Stands until a search says otherwise, and is also the answer when the record allows no deal.
    choice.card = candidates.front();
    const Tallied t = giveBackTallies(view, giver, pulled, candidates, true);
    if (t.cut) {
        choice.cut = true;
        return choice;
    }
    std::size_t best = t.live.front();
    // Only the survivors are compared, because a dropped option's total covers fewer deals. On a
    // tie the earlier candidate wins, so the caller's order matters.
    for (const std::size_t k : t.live) {
        if (t.tallies[k].value > t.tallies[best].value) {
            best = k;
        }
    }
    choice.card = candidates[best];
    fill(choice, t.tallies[best]);
    choice.cut = choice.samples < budget_.samples;
    return choice;
}

namespace {

// Turns totals into averages; an option with no deals keeps zeros, and samples tells that apart
// from a true average of 0.
ExpertOption optionOf(const Tally& t) {
    ExpertOption o;
    o.samples = t.count;
    if (t.count > 0) {
        o.value = static_cast<double>(t.value) / t.count;
        o.payout = static_cast<double>(t.payout) / t.count;
        o.tricks = static_cast<double>(t.tricks) / t.count;
    }
    return o;
}

}  // namespace

std::array<ExpertOption, 5> ExpertStrategy::trumpOptions(const SeatView& view) {
    const std::vector<Tally> tallies = trumpTallies(view).tallies;
    std::array<ExpertOption, 5> options{};
    for (std::size_t k = 0; k < options.size(); ++k) {
        options[k] = optionOf(tallies[k]);
    }
    return options;
}

std::array<ExpertOption, 2> ExpertStrategy::trumpFromTwoOptions(const SeatView& view, int s1,
                                                                int s2) {
    const std::vector<Tally> tallies = trumpFromTwoTallies(view, s1, s2).tallies;
    return {optionOf(tallies[0]), optionOf(tallies[1])};
}

// Gives one entry per candidate in the order given, or an empty list when there are no candidates
// or the record allows no deal.
std::vector<ExpertOption> ExpertStrategy::giveBackOptions(const SeatView& view, int giver,
                                                          CardValue pulled,
                                                          std::span<const CardValue> candidates) {
    std::vector<ExpertOption> options;
    if (candidates.empty()) {
        return options;
    }
    // Pruning is off, so every candidate is averaged over the same number of deals.
    const Tallied t = giveBackTallies(view, giver, pulled, candidates, false);
    if (t.cut) {
        return options;  // no deal fits the record: nothing can be said
    }
    for (const Tally& tally : t.tallies) {
        options.push_back(optionOf(tally));
    }
    return options;
}

}  // namespace th
