// The checker's positions read back from the round's record, and each searched on the deals
// the player's record allows.
#include "players/PlayChecker.h"

#include <algorithm>

#include "platform/Random.h"
#include "players/DealSpace.h"
#include "players/ExpertStrategy.h"
#include "players/TrickSearch.h"
#include "table/TrickRules.h"

namespace th {
namespace {

// Rebuilds what the player in seat 3 knew at one trick of a recorded round, searches the legal
// cards on deals that fit it, and measures what the played card gave up against the best. viewAt
// makes the view, check gathers the deals and adds up the results, and markCostliest then flags
// the worst decisions. Tricks are counted from 1. One search object serves every check, so check
// sets its seat, deadline and horizon again each time.
constexpr int kTrickSize = 3;

std::size_t at(int oneBased) {
    return static_cast<std::size_t>(oneBased - 1);
}

// A trick's cards in the order they were played, up to (not including) the seat `upTo`.
bool isSeat(int seat) {
    return seat >= 1 && seat <= TableState::kSeats;
}

std::vector<Move> inOrder(const RoundRecord::Trick& trick, int upTo) {
    std::vector<Move> moves;
    if (!isSeat(trick.leader)) {
        return moves;  // a damaged record: no card of it is trusted
    }
    int seat = trick.leader;
    // An upTo of 0 matches no seat and gives the whole trick; an upTo of 3 when seat 3 led gives
    // no cards.
    for (int k = 0; k < kTrickSize && seat != upTo; ++k) {
        moves.emplace_back(trick.cards[at(seat)], seat);
        seat = TableState::nextPlayer(seat);
    }
    return moves;
}

std::vector<ExchangeFact> exchangeFacts(const RoundRecord& round) {
    std::vector<ExchangeFact> facts;
    for (const RoundRecord::Exchange& e : round.exchanges) {
        for (std::size_t i = 0; i < std::min(e.pulled.size(), e.given.size()); ++i) {
            facts.push_back({e.puller, e.giver, e.pulled[i], e.given[i]});
        }
    }
    return facts;
}

// Sums over the searched deals for one legal card; check turns them into averages at the end.
struct Totals {
    CardValue card;
    double value = 0;
    double stakes = 0;
    double tricks = 0;
};

}  // namespace

PlayChecker::PlayChecker(Budget budget)
    : budget_(budget),
      search_(std::make_unique<TrickSearch>(kPlayerSeat)),
      expert_(std::make_unique<ExpertStrategy>(
          1, ExpertBudget{.samples = budget.dealsBeforePlay,
                          .timeCap = std::chrono::milliseconds{0},
                          .fullSearchCards = budget.fullSearchCards,
                          .horizon = budget.horizon})) {}

PlayChecker::PlayChecker() : PlayChecker(Budget{}) {}

PlayChecker::~PlayChecker() = default;

// Works backwards from the record: earlier tricks count in full, this one up to the player's turn,
// and the hand is what seat 3 played from here on. At trick 3 of a ten-trick round that means two
// whole tricks and a hand of eight cards.
SeatView PlayChecker::viewAt(const RoundRecord& round, int trick) {
    const auto index = static_cast<std::size_t>(trick - 1);
    std::vector<Move> plays;
    std::array<int, 3> taken{};
    for (std::size_t t = 0; t < index && t < round.tricks.size(); ++t) {
        const std::vector<Move> all = inOrder(round.tricks[t], 0);
        plays.insert(plays.end(), all.begin(), all.end());
        if (isSeat(round.tricks[t].winner)) {
            ++taken[at(round.tricks[t].winner)];
        }
    }
    if (index < round.tricks.size()) {
        const std::vector<Move> before = inOrder(round.tricks[index], kPlayerSeat);
        plays.insert(plays.end(), before.begin(), before.end());
    }
    std::vector<CardValue> hand;
    for (std::size_t t = index; t < round.tricks.size(); ++t) {
        hand.push_back(round.tricks[t].cards[at(kPlayerSeat)]);
    }
    TableState table;
    table.sevensAreHigh = round.sevensAreHigh;
    table.trumpSuit = round.trumpSuit;
    const TrumpCall call{round.trumpChooser, round.naming == RoundRecord::Naming::NextTwoCards};
    const std::vector<ExchangeFact> facts = exchangeFacts(round);
    SeatView view = buildSeatView(table, kPlayerSeat, hand, plays, call, facts);
    // The scratch table holds only the sevens rule and the trump suit, so the targets and the
    // tricks taken so far are put in after the view is built.
    view.targets = round.targets;
    view.tricks = taken;
    return view;
}

CheckedDecision PlayChecker::check(const RoundRecord& round, int trick) {
    CheckedDecision d;
    d.trick = trick;
    const SeatView view = viewAt(round, trick);
    d.hand = view.hand;
    const std::span<const Move> open = view.openTrick();
    d.trickSoFar.assign(open.begin(), open.end());
    // Here `trick` must name a recorded trick, from 1 to the number in the round.
    d.played = round.tricks[static_cast<std::size_t>(trick - 1)].cards[at(kPlayerSeat)];
    // Starts as the played card, so each early return below reads as agreement.
    d.expert = d.played;
    const std::vector<CardValue> legal = TrickRules::legalMoves(view.hand, open);
    d.forced = legal.size() <= 1;
    const DealSpace space(view);
    if (d.forced || !space.consistent()) {
        return d;
    }
    std::vector<std::array<CardMask, 3>> deals;
    // Counting to one past the limit is enough to tell a space of exactly that size from a larger
    // one.
    d.exact = space.count(budget_.exactUpTo + 1) <= budget_.exactUpTo;
    if (d.exact) {
        space.each([&deals](const std::array<CardMask, 3>& hands) {
            deals.push_back(hands);
            return true;
        });
    } else {
        // The seed comes from the deal and the trick, so checking a decision again draws the same
        // deals. The factor 16 keeps tricks 1 to 15 of neighbouring deals apart: deal 2, trick 3
        // gives 35.
        SeededRandom random{round.dealNumber * 16 + static_cast<std::uint64_t>(trick)};
        for (int i = 0; i < budget_.deals; ++i) {
            deals.push_back(space.draw(random));
        }
    }
    std::vector<Totals> totals;
    for (CardValue card : legal) {
        totals.push_back({card});
    }
    const int target = view.targets[at(kPlayerSeat)];
    search_->setSeat(kPlayerSeat);
    search_->setDeadline(std::nullopt);
    search_->setHorizon(
        static_cast<int>(view.hand.size()) > budget_.fullSearchCards ? budget_.horizon : 0);
    for (const auto& hands : deals) {
        SearchPosition position;
        position.hands = hands;
        position.trumpSuit = view.trumpSuit;
        position.trick = d.trickSoFar;
        position.leader = view.toMove();
        position.tricks = view.tricks;
        position.targets = view.targets;
        // The node count runs on from deal to deal, so the allowance is added to it: with 5000
        // nodes used and 2000 per deal, the limit becomes 7000.
        search_->setNodeLimit(search_->nodes() + budget_.nodesPerDeal);
        const std::vector<TrickSearch::MoveValue> values = search_->rootValues(position);
        if (values.size() != legal.size()) {
            continue;  // the search ran past its budget on this deal
        }
        // Counts only deals whose search finished, because the averages divide by it.
        ++d.deals;
        for (std::size_t i = 0; i < values.size(); ++i) {
            // Matched by card, since the search may list its moves in another order than `legal`.
            Totals& t = *std::find_if(totals.begin(), totals.end(),
                                      [&](const Totals& x) { return x.card == values[i].card; });
            t.value += values[i].value;
            t.stakes += TrickSearch::payoutOf(values[i].value);
            t.tricks += TrickSearch::tricksOf(values[i].value, target);
        }
    }
    if (d.deals == 0) {
        return d;
    }
    const auto mine = std::find_if(totals.begin(), totals.end(),
                                   [&](const Totals& t) { return t.card == d.played; });
    const auto best =
        std::max_element(totals.begin(), totals.end(),
                         [](const Totals& a, const Totals& b) { return a.value < b.value; });
    // A tie with the best card counts as agreement, so past this point the value lost is above
    // zero.
    if (mine == totals.end() || mine->value >= best->value) {
        return d;
    }
    const double n = d.deals;
    d.expert = best->card;
    // All cards were summed over the same deals, so 30 against 24 over 12 deals is a loss of 0.5.
    // The best card is picked by value alone, so the stakes or tricks lost can come out negative.
    d.valueLost = (best->value - mine->value) / n;
    d.stakesLost = (best->stakes - mine->stakes) / n;
    d.tricksLost = (best->tricks - mine->tricks) / n;
    return d;
}

void PlayChecker::markCostliest(std::vector<CheckedDecision>& decisions) {
    std::vector<CheckedDecision*> costly;
    for (CheckedDecision& d : decisions) {
        // Clears marks from an earlier call, so running this again gives the same result.
        d.marked = false;
        if (d.valueLost >= kMistake) {
            costly.push_back(&d);
        }
    }
    // Decisions with equal losses keep their order, so the earlier one gets the last free mark.
    std::stable_sort(costly.begin(), costly.end(),
                     [](const CheckedDecision* a, const CheckedDecision* b) {
                         return a->valueLost > b->valueLost;
                     });
    for (std::size_t i = 0; i < std::min(costly.size(), kMostMarked); ++i) {
        costly[i]->marked = true;
    }
}

}  // namespace th
