// The player's choices before the first trick: the deal made again from its number to find the
// hand as it was, and each choice weighed by the Expert on every one of its options.
#include <algorithm>

#include "cards/Deck.h"
#include "platform/Random.h"
#include "players/ExpertStrategy.h"
#include "players/PlayChecker.h"

namespace th {
namespace {

// Rebuilds the player's cards from the round's deal number, replays the exchange on them, and
// weighs the option the player took against the Expert's best. choicesBeforePlay lists the
// choices; check takes one of them, gets the record of that moment from viewBefore and hands it to
// the trump, two-suit or give-back routine. All of it rests on dealAgain: when the round cannot be
// reproduced the list is empty, and check returns a decision with zero deals. Nothing is kept
// between calls, so each one deals again.
constexpr int kDefer = 5;
constexpr int kFirstFlight = 5;
constexpr int kDeferredFlight = 2;
constexpr int kPlayer = PlayChecker::kPlayerSeat;

// Seats and suits count from 1, arrays from 0, so at(3) is 2. Zero would wrap to a huge index, so
// a number that may be out of range has to be tested first.
std::size_t at(int oneBased) {
    return static_cast<std::size_t>(oneBased - 1);
}

// Takes a copy, so the caller's hand keeps its dealt order; the sorted copies let two hands be
// compared whatever order their cards came in.
std::vector<CardValue> sorted(std::vector<CardValue> cards) {
    std::sort(cards.begin(), cards.end(), [](CardValue a, CardValue b) {
        return a.suit != b.suit ? a.suit < b.suit : a.rank < b.rank;
    });
    return cards;
}

// The player's cards as dealt: the first five and the whole hand before the exchange.
struct PlayerDeal {
    std::vector<CardValue> firstFive;
    // Stays empty when trump was named from the first five; viewBefore tells a deferral by the
    // size.
    std::vector<CardValue> firstSeven;  // with the two cards a deferral dealt
    // Kept in dealt order: after a deferral, positions 5 and 6 are its two cards.
    std::vector<CardValue> hand;
};

// One pair of an exchange applied to the player's hand.
void exchangePair(std::vector<CardValue>& hand, const RoundRecord::Exchange& e, std::size_t i) {
    // The pulled card goes to the puller and the given card to the giver, so the hand keeps its
    // size. An exchange between the other two seats changes nothing here.
    if (e.puller == kPlayer) {
        std::erase(hand, e.given[i]);
        hand.push_back(e.pulled[i]);
    } else if (e.giver == kPlayer) {
        std::erase(hand, e.pulled[i]);
        hand.push_back(e.given[i]);
    }
}

std::size_t pairsOf(const RoundRecord::Exchange& e) {
    // The shorter list sets the count, so an index is valid in both: three pulled and two given
    // make two pairs.
    return std::min(e.pulled.size(), e.given.size());
}

// The deal again, flight by flight as the dealer deals it: the seat with the target 5 first,
// then 3, then 2. Trusted only when, after the exchange, it gives the cards the player played.
std::optional<PlayerDeal> dealAgain(const RoundRecord& round) {
    // Targets {3, 5, 2} for seats 1 to 3 give {2, 1, 3} here: seat 2 is dealt first, then seat 1,
    // then seat 3.
    std::array<int, 3> seatWith{};  // by target 5, 3, 2
    const std::array<int, 3> order{5, 3, 2};
    for (std::size_t k = 0; k < order.size(); ++k) {
        const auto found = std::find(round.targets.begin(), round.targets.end(), order[k]);
        if (found == round.targets.end()) {
            return std::nullopt;
        }
        seatWith[k] = static_cast<int>(found - round.targets.begin()) + 1;
    }
    // The comparison at the end needs one card of the player's from each trick, so an unfinished
    // round cannot be verified.
    if (round.tricks.size() != static_cast<std::size_t>(TableState::kTricksPerRound)) {
        return std::nullopt;
    }
    SeededRandom random{round.dealNumber};
    Deck deck(round.sevensAreHigh, random);
    PlayerDeal deal;
    const auto flight = [&](int n) {
        for (const int seat : seatWith) {
            for (int i = 0; i < n; ++i) {
                // Every seat's cards are drawn although only the player's are kept; skipping the
                // others would shift each later card.
                const CardValue card = deck.dealCardValue();
                if (seat == kPlayer) {
                    deal.hand.push_back(card);
                }
            }
        }
    };
    flight(kFirstFlight);
    deal.firstFive = deal.hand;
    if (round.naming != RoundRecord::Naming::Named) {
        flight(kDeferredFlight);
        deal.firstSeven = deal.hand;
        // The two deciding cards go to the seat with the target 5, dealt first.
        const bool playerChose = seatWith[0] == kPlayer;
        // Only the player's cards are kept, so the recorded deciding cards can be compared only
        // when the player was the one who received them. Their order must match too.
        if (playerChose && (deal.hand[kFirstFlight] != round.decidingCards[0] ||
                            deal.hand[kFirstFlight + 1] != round.decidingCards[1])) {
            return std::nullopt;
        }
    }
    // The rest of the deck is split evenly: with ten cards a seat, that is five each after a named
    // trump and three each after a deferral.
    flight(deck.getDeckCount() / TableState::kSeats);
    // Works on a copy, because the returned hand must be the one before the exchange; viewBefore
    // replays just part of it.
    std::vector<CardValue> after = deal.hand;
    for (const RoundRecord::Exchange& e : round.exchanges) {
        for (std::size_t i = 0; i < pairsOf(e); ++i) {
            exchangePair(after, e, i);
        }
    }
    std::vector<CardValue> played;
    for (const RoundRecord::Trick& trick : round.tricks) {
        played.push_back(trick.cards[at(kPlayer)]);
    }
    // With every trick played, the player's cards from the tricks are the hand held after the
    // exchange, though in another order.
    if (sorted(after) != sorted(played)) {
        return std::nullopt;
    }
    return deal;
}

SeatView recordBeforePlay(const RoundRecord& round, int trumpSuit, std::vector<CardValue> hand,
                          TrumpCall call, const std::vector<ExchangeFact>& facts) {
    TableState table;
    table.sevensAreHigh = round.sevensAreHigh;
    table.trumpSuit = trumpSuit;
    SeatView view = buildSeatView(table, kPlayer, hand, {}, call, facts);
    // buildSeatView fills the targets from TableState's shared values, which follow the table and
    // not the round being checked, so they are replaced.
    view.targets = round.targets;
    view.tricks = {};  // the exchange settles the carries before the first trick
    return view;
}

bool deferred(const RoundRecord& round) {
    return round.naming != RoundRecord::Naming::Named;
}

}  // namespace

std::vector<PlayChecker::BeforePlay> PlayChecker::choicesBeforePlay(const RoundRecord& round) {
    std::vector<BeforePlay> choices;
    if (!dealAgain(round)) {
        return choices;
    }
    // dealAgain gives the deferral's two cards to the seat with the target 5, so trump is listed
    // only when the chooser holds that target.
    if (round.trumpChooser == kPlayer && round.targets[at(kPlayer)] == kFirstFlight) {
        choices.push_back({CheckedDecision::Kind::Trump, 0, 0});
        // Such a round holds two trump choices, made in this order: to defer on five cards, then
        // to pick a suit on seven.
        if (round.naming == RoundRecord::Naming::ChosenFromTwo) {
            choices.push_back({CheckedDecision::Kind::Trump, 0, 0, true});
        }
    }
    for (std::size_t k = 0; k < round.exchanges.size(); ++k) {
        const RoundRecord::Exchange& e = round.exchanges[k];
        // Exchanges in which the player is the giver add no choice, but viewBefore still applies
        // them to the hand.
        if (e.puller != kPlayer) {
            continue;
        }
        for (std::size_t i = 0; i < pairsOf(e); ++i) {
            choices.push_back({CheckedDecision::Kind::GiveBack, k, i});
        }
    }
    return choices;
}

std::optional<SeatView> PlayChecker::viewBefore(const RoundRecord& round,
                                                const BeforePlay& choice) {
    const std::optional<PlayerDeal> deal = dealAgain(round);
    if (!deal) {
        return std::nullopt;
    }
    if (choice.kind == CheckedDecision::Kind::Trump && choice.fromTwo) {
        if (deal->firstSeven.size() != kFirstFlight + kDeferredFlight) {
            return std::nullopt;
        }
        // Trump 0 means none is named yet, and the call already counts as deferred.
        return recordBeforePlay(round, 0, deal->firstSeven, {kPlayer, true}, {});
    }
    if (choice.kind == CheckedDecision::Kind::Trump) {
        return recordBeforePlay(round, 0, deal->firstFive, {kPlayer, false}, {});
    }
    if (choice.exchange >= round.exchanges.size() ||
        choice.pair >= pairsOf(round.exchanges[choice.exchange])) {
        return std::nullopt;
    }
    std::vector<CardValue> hand = deal->hand;
    std::vector<ExchangeFact> facts;
    for (std::size_t k = 0; k <= choice.exchange; ++k) {
        const RoundRecord::Exchange& e = round.exchanges[k];
        // Earlier exchanges count in full, the chosen one only up to its pair. For exchange 1,
        // pair 2, that is all of exchange 0 and pairs 0 and 1 of exchange 1, so the hand still
        // holds the card about to be given and lacks the one pulled for it.
        const std::size_t pairs = k == choice.exchange ? choice.pair : pairsOf(e);
        for (std::size_t i = 0; i < pairs; ++i) {
            exchangePair(hand, e, i);
            // Exchanges between the other two seats are recorded as well; buildSeatView blanks
            // their cards.
            facts.push_back({e.puller, e.giver, e.pulled[i], e.given[i]});
        }
    }
    return recordBeforePlay(round, round.trumpSuit, std::move(hand),
                            {round.trumpChooser, deferred(round)}, facts);
}

CheckedDecision PlayChecker::check(const RoundRecord& round, const BeforePlay& choice) {
    const std::optional<SeatView> view = viewBefore(round, choice);
    if (!view) {
        CheckedDecision d;
        d.kind = choice.kind;
        return d;
    }
    if (choice.kind == CheckedDecision::Kind::Trump) {
        return choice.fromTwo ? checkTrumpFromTwo(round, *view) : checkTrump(round, *view);
    }
    // The exchange and pair can be used as indexes from here on, since viewBefore has refused any
    // out of range.
    return checkGiveBack(round, choice, *view);
}

namespace {

// The cost of option `mine` against the best, or none when it is as good as the best.
bool setCost(CheckedDecision& d, const ExpertOption& mine, const ExpertOption& best) {
    d.deals = best.samples;
    // A tie costs nothing, and without samples there is nothing to compare. The callers then leave
    // the player's own choice as the Expert's.
    if (best.samples == 0 || mine.value >= best.value) {
        return false;
    }
    d.valueLost = best.value - mine.value;
    // Options are ranked by value alone, so this or the tricks can come out negative: a best
    // payout of 1.2 against the player's 1.5 gives -0.3.
    d.stakesLost = best.payout - mine.payout;
    d.tricksLost = best.tricks - mine.tricks;
    return true;
}

}  // namespace

CheckedDecision PlayChecker::checkTrump(const RoundRecord& round, const SeatView& view) {
    CheckedDecision d;
    d.kind = CheckedDecision::Kind::Trump;
    d.hand = view.hand;
    d.named = deferred(round) ? kDefer : round.trumpSuit;
    d.expertSuit = d.named;
    // Guards the index into the options: suits 1 to 4 use places 0 to 3 and the deferral place 4.
    if (d.named < 1 || d.named > kDefer) {
        return d;
    }
    const std::array<ExpertOption, 5> options = expert_->trumpOptions(view);
    // As the Expert decides: the deferral unless a suit does better.
    std::size_t best = at(kDefer);
    // Only a strictly higher value moves the choice. With {2.1, 2.4, 2.4, 1.9, 2.4} the deferral
    // stays best, and a player who named suit 2 ties with it, so expertSuit remains 2.
    for (std::size_t k = 0; k + 1 < options.size(); ++k) {
        if (options[k].value > options[best].value) {
            best = k;
        }
    }
    if (setCost(d, options[at(d.named)], options[best])) {
        d.expertSuit = static_cast<int>(best) + 1;
    }
    return d;
}

CheckedDecision PlayChecker::checkTrumpFromTwo(const RoundRecord& round, const SeatView& view) {
    CheckedDecision d;
    d.kind = CheckedDecision::Kind::Trump;
    d.fromTwo = true;
    d.hand = view.hand;
    d.named = round.trumpSuit;
    d.expertSuit = d.named;
    const std::array<int, 2> suits{round.decidingCards[0].suit, round.decidingCards[1].suit};
    const auto mine = std::find(suits.begin(), suits.end(), d.named);
    // With both cards of one suit there was no choice, and a trump matching neither cannot be
    // weighed; both return without a cost.
    if (mine == suits.end() || suits[0] == suits[1]) {
        return d;
    }
    const std::array<ExpertOption, 2> options =
        expert_->trumpFromTwoOptions(view, suits[0], suits[1]);
    // As the Expert decides: the first suit unless the second does better.
    const std::size_t best = options[1].value > options[0].value ? 1 : 0;
    if (setCost(d, options[static_cast<std::size_t>(mine - suits.begin())], options[best])) {
        d.expertSuit = suits[best];
    }
    return d;
}

CheckedDecision PlayChecker::checkGiveBack(const RoundRecord& round, const BeforePlay& choice,
                                           const SeatView& view) {
    const RoundRecord::Exchange& e = round.exchanges[choice.exchange];
    CheckedDecision d;
    d.kind = CheckedDecision::Kind::GiveBack;
    d.hand = view.hand;
    d.pulled = e.pulled[choice.pair];
    d.giver = e.giver;
    d.played = e.given[choice.pair];
    d.expert = d.played;
    // The player may give back any card of the hand.
    const std::vector<ExpertOption> options =
        expert_->giveBackOptions(view, e.giver, d.pulled, view.hand);
    const auto mine = std::find(view.hand.begin(), view.hand.end(), d.played);
    // Options are matched to cards by position, option k being view.hand[k], so the two lists must
    // be equally long and the card given must be in the hand.
    if (options.size() != view.hand.size() || mine == view.hand.end()) {
        return d;
    }
    std::size_t best = 0;
    // Among equal values the card earliest in the hand is kept.
    for (std::size_t k = 1; k < options.size(); ++k) {
        if (options[k].value > options[best].value) {
            best = k;
        }
    }
    if (setCost(d, options[static_cast<std::size_t>(mine - view.hand.begin())], options[best])) {
        d.expert = view.hand[best];
    }
    return d;
}

}  // namespace th
