// Whether a round record describes a round that can be played on: every card once, the counts
// and turn consistent with the phase it names.
#include <algorithm>
#include <numeric>
#include <set>
#include <utility>

#include "cards/Deck.h"
#include "table/SavedRound.h"
#include "table/SwapPlan.h"
#include "table/TableState.h"

namespace th {
namespace {

using Phase = SavedRound::Phase;
using CardSet = std::set<std::pair<int, int>>;

// Decides whether a round record hangs together well enough to be played on, and returns the first
// contradiction as a short text, or an empty string when there is none. SavedRound::fault() builds
// the deck as a set of suit and rank pairs and runs four checks that do not depend on turn order:
// game figures, opponents, cards and history. Only when these pass does it go on to playFault()
// for Play or openingFault() for any other phase. The record is never changed; its counts are
// proved by replaying the exchange plan on copies of the carries.
constexpr int kTricks = TableState::kTricksPerRound;
constexpr int kMaxRounds = 1000;
// Applied in both directions: a balance may run from -10 to 10.
constexpr int kMaxBalance = 10;
// Compared with std::string::size(), so it limits bytes; a name with multibyte characters reaches
// it sooner.
constexpr std::size_t kMaxName = 64;
constexpr int kMaxFace = 1000;

bool inRange(int value, int low, int high) {
    return value >= low && value <= high;
}

// Puts the cards into `seen`; false when one is not of this deck or is there already.
bool addCards(const std::vector<CardValue>& cards, const CardSet& deck, CardSet& seen) {
    for (CardValue card : cards) {
        const std::pair<int, int> key{card.suit, card.rank};
        if (deck.count(key) == 0 || !seen.insert(key).second) {
            return false;
        }
    }
    return true;
}

std::string gameFault(const SavedRound& r) {
    if (r.bet <= 0 || r.bet > 100'000'000) {
        return "a stake out of range";
    }
    if (!inRange(r.rounds, 1, kMaxRounds)) {
        return "a game length out of range";
    }
    // Sorting a copy lets the targets sit at the seats in any order: 5, 2, 3 passes, while 5, 5, 3
    // does not.
    std::array<int, 3> sorted = r.targets;
    std::sort(sorted.begin(), sorted.end());
    if (sorted != std::array<int, 3>{2, 3, 5}) {
        return "targets other than 5, 3 and 2";
    }
    // Seat 1's history sets the length that all six lists must share; the inner loop relies on
    // this when it indexes them with the same k.
    const std::size_t played = r.scores[0].size();
    for (std::size_t i = 0; i < 3; ++i) {
        if (r.scores[i].size() != played || r.pastTargets[i].size() != played) {
            return "a score history of uneven length";
        }
        for (std::size_t k = 0; k < played; ++k) {
            if (!inRange(r.scores[i][k], -kMaxBalance, kMaxBalance) ||
                !inRange(r.pastTargets[i][k], 2, 5)) {
                return "a score history out of range";
            }
        }
    }
    // The round in play is not among the finished ones, so a game of 3 rounds can have at most 2
    // behind it.
    if (static_cast<int>(played) >= r.rounds) {
        return "more finished rounds than the game has";
    }
    if (!inRange(r.tip, 100, 100'000'000)) {
        return "a tip out of range";
    }
    if (r.random && r.random->draws > SeededRandom::kMaxDraws) {
        return "a dice position out of range";
    }
    return "";
}

// The order of the built deck is dropped, since only membership matters here. The set follows the
// record's own sevensHigh flag.
CardSet deckOf(const SavedRound& r) {
    CardSet set;
    for (CardValue c : Deck::buildOrder(r.sevensHigh)) {
        set.insert({c.suit, c.rank});
    }
    return set;
}

// Deck and hands go into one set, so a card in two places fails on its second insertion. The trick
// gets a set of its own, which lets a card both held and on the table be reported separately
// further down.
std::string cardFault(const SavedRound& r, const CardSet& deck) {
    CardSet unplayed;
    bool unique = addCards(r.deck, deck, unplayed);
    for (const auto& hand : r.hands) {
        unique = unique && addCards(hand, deck, unplayed);
    }
    CardSet onTable;
    std::vector<CardValue> trickCards;
    for (const Move& m : r.trick) {
        trickCards.push_back(m.cardValue);
    }
    if (!unique || !addCards(trickCards, deck, onTable)) {
        return "a card twice or not of this deck";
    }
    CardSet remaining;
    for (int suit = 1; suit <= 4; ++suit) {
        for (int rank : r.remaining[static_cast<std::size_t>(suit - 1)]) {
            remaining.insert({suit, rank});
        }
    }
    // The ranks listed as unplayed must be exactly the cards still in the deck or in a hand. A
    // card on the table or in a finished trick belongs to neither side.
    if (remaining != unplayed) {
        return "unplayed cards that are not the ones held";
    }
    for (const Move& m : r.trick) {
        if (unplayed.count({m.cardValue.suit, m.cardValue.rank}) != 0) {
            return "a card both held and on the table";
        }
    }
    for (const auto& suits : r.voids) {
        if (std::any_of(suits.begin(), suits.end(), [](int s) { return !inRange(s, 1, 4); })) {
            return "a known empty suit out of range";
        }
    }
    return "";
}

bool inDeck(CardValue card, const CardSet& deck) {
    return deck.count({card.suit, card.rank}) != 0;
}

// Unlike addCards() this accepts repeats, because the history may show one card both in an
// exchange and in a later trick. An empty list passes.
bool allInDeck(const std::vector<CardValue>& cards, const CardSet& deck) {
    return std::all_of(cards.begin(), cards.end(),
                       [&deck](CardValue c) { return inDeck(c, deck); });
}

std::string seatsFault(const SavedRound& r) {
    for (std::size_t i = 0; i < 2; ++i) {
        if (r.opponentNames[i].size() > kMaxName || !inRange(r.opponentFaces[i], 0, kMaxFace)) {
            return "an opponent out of range";
        }
    }
    return "";
}

// The steps the review lists: no more exchanges than the round has, a trick for every pile.
std::string historyFault(const SavedRound& r, const CardSet& deck) {
    const RoundRecord& h = r.history;
    // The two deciding cards stand or fall together: either both are none, or both must belong to
    // the deck.
    const bool deciding = (h.decidingCards[0].isNone() && h.decidingCards[1].isNone()) ||
                          allInDeck({h.decidingCards[0], h.decidingCards[1]}, deck);
    if (!inRange(h.trumpChooser, 0, 3) || !deciding) {
        return "a trump choice out of range";
    }
    // Stays 0 for Staked and Trumped, where no exchange has begun. During the exchange it is the
    // steps done so far, and in play the whole plan.
    std::size_t exchanges = 0;
    if (r.phase == Phase::Exchange) {
        // A negative stepsDone turns into a huge unsigned number here, so the size comparison
        // below rejects it.
        exchanges = static_cast<std::size_t>(r.stepsDone);
    } else if (r.phase == Phase::Play) {
        exchanges = SwapPlan::plan(r.carries).size();
    }
    if (h.exchanges.size() != exchanges) {
        return "exchanges noted that the round has not had";
    }
    for (const RoundRecord::Exchange& e : h.exchanges) {
        // The range test on e.cards has to come before its cast to std::size_t, which would turn a
        // negative count into a huge limit. Fewer cards than e.cards may be listed, but as many
        // given as pulled.
        if (!inRange(e.puller, 1, 3) || !inRange(e.giver, 1, 3) || !inRange(e.cards, 0, kTricks) ||
            e.pulled.size() != e.given.size() ||
            e.pulled.size() > static_cast<std::size_t>(e.cards) || !allInDeck(e.pulled, deck) ||
            !allInDeck(e.given, deck)) {
            return "an exchange out of range";
        }
    }
    const int piles = std::accumulate(r.piles.begin(), r.piles.end(), 0);
    if (h.tricks.size() != static_cast<std::size_t>(piles)) {
        return "tricks noted that the piles do not hold";
    }
    for (const RoundRecord::Trick& t : h.tricks) {
        if (!inRange(t.leader, 1, 3) || !inRange(t.winner, 1, 3) ||
            !allInDeck({t.cards.begin(), t.cards.end()}, deck)) {
            return "a trick noted out of range";
        }
    }
    return "";
}

bool handsOfSize(const SavedRound& r, std::size_t size) {
    return std::all_of(r.hands.begin(), r.hands.end(),
                       [size](const auto& hand) { return hand.size() == size; });
}

std::string openingFault(const SavedRound& r) {
    if (!r.trick.empty() || r.piles != std::array<int, 3>{}) {
        return "cards played before the exchange";
    }
    if (r.phase == Phase::Staked) {
        return r.deck.size() == Deck::kCardCount && handsOfSize(r, 0) ? "" : "cards dealt early";
    }
    if (!inRange(r.trump, 1, 4)) {
        return "no trump named";
    }
    if (r.phase == Phase::Trumped) {
        // Seat 1's hand sets the size for all three. With 5 cards each, the deck must be 15 short
        // of full; the upper limit of 9 keeps this phase apart from the full hands of 10 that the
        // exchange needs.
        const std::size_t each = r.hands[0].size();
        return inRange(static_cast<int>(each), 5, 9) && handsOfSize(r, each) &&
                       r.deck.size() == Deck::kCardCount - 3 * each
                   ? ""
                   : "a deal cut short";
    }
    if (!r.deck.empty() || !handsOfSize(r, kTricks)) {
        return "hands of the wrong size for the exchange";
    }
    const std::vector<SwapPlan::Step> steps = SwapPlan::plan(r.carries);
    // Must come before the replay, which uses stepsDone as the bound for indexing the plan.
    if (!inRange(r.stepsDone, 0, static_cast<int>(steps.size()))) {
        return "more exchanges done than there are";
    }
    // Replays the finished steps on a copy of the carries; the result has to match the recorded
    // counts. With no step done, the counts must still equal the carries.
    std::array<int, 3> counts = r.carries;
    for (int k = 0; k < r.stepsDone; ++k) {
        SwapPlan::settle(steps[static_cast<std::size_t>(k)], counts);
    }
    return counts == r.counts ? "" : "counts that the exchange does not give";
}

std::string playFault(const SavedRound& r) {
    // A complete trick waiting to be swept has nobody to move: -1 after the player's own card.
    const bool turnKnown = inRange(r.toMove, 1, 3) || (r.trick.size() == 3 && r.toMove == -1);
    if (!inRange(r.trump, 1, 4) || !r.deck.empty() || r.trick.size() > 3 || !turnKnown) {
        return "a trick that cannot be played on";
    }
    // In play the whole exchange is over, so every step is settled. What remains is the count each
    // seat started the first trick with.
    std::array<int, 3> settled = r.carries;
    for (const SwapPlan::Step& step : SwapPlan::plan(r.carries)) {
        SwapPlan::settle(step, settled);
    }
    const int done = std::accumulate(r.piles.begin(), r.piles.end(), 0);
    // Ten finished tricks leave nothing to play, so the sum may reach 9 at most. Each pile is also
    // tested alone, because 11, -2 and 0 would add up to an acceptable 9.
    if (done >= kTricks || std::any_of(r.piles.begin(), r.piles.end(),
                                       [](int n) { return !inRange(n, 0, kTricks); })) {
        return "trick piles out of range";
    }
    for (std::size_t i = 0; i < 3; ++i) {
        // A count in play is the settled start plus the tricks won: a start of 1 and a pile of 3
        // require a count of 4.
        if (r.counts[i] - r.piles[i] != settled[i]) {
            return "counts that the piles do not give";
        }
    }
    for (std::size_t k = 0; k < r.trick.size(); ++k) {
        const int seat = r.trick[k].playerID;
        if (!inRange(seat, 1, 3) ||
            (k > 0 && seat != TableState::nextPlayer(r.trick[k - 1].playerID))) {
            return "a trick out of turn";
        }
    }
    // Only a trick of one or two cards fixes who moves next. For an empty or complete one, the
    // turnKnown test above is all that limits toMove.
    if (!r.trick.empty() && r.trick.size() < 3 &&
        r.toMove != TableState::nextPlayer(r.trick.back().playerID)) {
        return "a turn that does not follow the trick";
    }
    for (int seat = 1; seat <= 3; ++seat) {
        const bool played = std::any_of(r.trick.begin(), r.trick.end(),
                                        [seat](const Move& m) { return m.playerID == seat; });
        // Each finished trick cost every seat one card, and a card on the table costs its player
        // one more. After 4 tricks, with only seat 3 having led, seats 1 and 2 hold 6 cards and
        // seat 3 holds 5.
        const std::size_t held = static_cast<std::size_t>(kTricks - done - (played ? 1 : 0));
        if (r.hands[static_cast<std::size_t>(seat - 1)].size() != held) {
            return "a hand of the wrong size";
        }
    }
    const bool lastShape = r.lastTrick.empty()
                               ? r.lastWinner == 0
                               : r.lastTrick.size() == 3 && inRange(r.lastWinner, 1, 3);
    return lastShape ? "" : "a last trick out of shape";
}

}  // namespace

std::string SavedRound::fault() const {
    const CardSet cards = deckOf(*this);
    // All four checks run before the first result is looked at, so each must cope with values
    // another would reject. Their order only decides which fault is reported.
    for (const std::string& found : {gameFault(*this), seatsFault(*this), cardFault(*this, cards),
                                     historyFault(*this, cards)}) {
        if (!found.empty()) {
            return found;
        }
    }
    return phase == Phase::Play ? playFault(*this) : openingFault(*this);
}

}  // namespace th
