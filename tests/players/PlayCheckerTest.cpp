// The play checker against a direct evaluation: every deal the player's record allows, each
// played out by a plain minimax walk, for the last decisions of rounds played at random.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <functional>
#include <vector>

#include "cards/Deck.h"
#include "platform/Random.h"
#include "players/CardMask.h"
#include "players/ExpertStrategy.h"
#include "players/PlayChecker.h"
#include "players/TrickSearch.h"
#include "table/TableState.h"
#include "table/TrickRules.h"

namespace th {
namespace {

using Hands = std::array<std::vector<CardValue>, 3>;

// Checks the play checker's costs against values worked out a second way. For late tricks,
// randomRound makes a record and directCost scores each deal it allows with minimax. For the
// choices before play, an Expert given the same number of deals supplies the values, on records
// from dealtRound and tiedRound whose cards can be dealt again from the deal number. Seat 3 is the
// player throughout, and at turns a seat or suit counted from 1 into an index from 0.
std::size_t at(int seat) {
    return static_cast<std::size_t>(seat - 1);
}

// Every card a random legal one, the trump chooser leading the first trick.
void playAtRandom(RoundRecord& r, Hands& hands, SeededRandom& random) {
    int leader = r.trumpChooser;
    for (int t = 0; t < TableState::kTricksPerRound; ++t) {
        RoundRecord::Trick trick;
        trick.leader = leader;
        std::vector<Move> moves;
        for (int k = 0, seat = leader; k < 3; ++k, seat = TableState::nextPlayer(seat)) {
            auto& hand = hands[at(seat)];
            const std::vector<CardValue> legal = TrickRules::legalMoves(hand, moves);
            // The upper end of range is exclusive, so passing the size gives a valid index: three
            // legal cards give 0, 1 or 2.
            const CardValue card =
                legal[static_cast<std::size_t>(random.range(0, static_cast<int>(legal.size())))];
            hand.erase(std::find(hand.begin(), hand.end(), card));
            moves.emplace_back(card, seat);
            // Cards are stored by seat, not in the order played; that order follows from the
            // trick's leader.
            trick.cards[at(seat)] = card;
        }
        trick.winner = TrickRules::winner(moves, r.trumpSuit);
        leader = trick.winner;
        r.tricks.push_back(trick);
    }
    r.finished = true;
}

// A whole round at random: a deal, an exchange of the player with seat 1 now and then, and
// every card a random legal one.
RoundRecord randomRound(std::uint64_t seed) {
    SeededRandom random{seed};
    RoundRecord r;
    r.dealNumber = seed;
    r.sevensAreHigh = random.range(0, 2) == 1;
    r.trumpSuit = random.range(1, 5);
    r.trumpChooser = random.range(1, 4);
    r.targets = {5, 3, 2};
    // Rotating keeps the targets in their cyclic order: a shift of 1 turns 5, 3, 2 into 3, 2, 5.
    std::rotate(r.targets.begin(), r.targets.begin() + random.range(0, 3), r.targets.end());
    // The deck draws from the same generator as the choices around it, so adding or moving a draw
    // changes every round made from a given seed.
    Deck deck(r.sevensAreHigh, random);
    Hands hands;
    for (int k = 0; k < Deck::kCardCount; ++k) {
        hands[static_cast<std::size_t>(k % 3)].push_back(deck.dealCardValue());
    }
    if (random.range(0, 2) == 1) {
        auto& mine = hands[2];
        auto& theirs = hands[0];
        // Both cards are copied out before the hands change. A reference into the hand would
        // change its value in the middle of std::replace. The swap keeps both hands at ten cards.
        const CardValue pulled = theirs[static_cast<std::size_t>(random.range(0, 10))];
        const CardValue given = mine[static_cast<std::size_t>(random.range(0, 10))];
        std::replace(theirs.begin(), theirs.end(), pulled, given);
        std::replace(mine.begin(), mine.end(), given, pulled);
        r.exchanges.push_back({3, 1, 1, {pulled}, {given}});
    }
    playAtRandom(r, hands, random);
    return r;
}

// The player maximises the round's value, the others minimise it, every legal card tried.
int minimax(Hands& hands, std::vector<Move>& trick, int toMove, int trump,
            std::array<int, 3> tricks, const std::array<int, 3>& targets) {
    // A full trick is scored before the hands are looked at. The winner leads the next one on a
    // fresh list, so the caller's list still holds its three cards and its pop_back undoes the
    // right move. The trick counts are passed by value and need no undoing.
    if (trick.size() == 3) {
        const int winner = TrickRules::winner(trick, trump);
        ++tricks[at(winner)];
        std::vector<Move> next;
        return minimax(hands, next, winner, trump, tricks, targets);
    }
    // Hands are level whenever a trick begins, so an empty hand for the seat to move means that
    // all cards are played and the count is final.
    if (hands[at(toMove)].empty()) {
        return TrickSearch::utility(tricks, targets, 3);
    }
    const bool player = toMove == 3;
    // The start values only have to lie outside the range of utility, so that the first card tried
    // replaces them.
    int best = player ? -100000 : 100000;
    for (CardValue card : TrickRules::legalMoves(hands[at(toMove)], trick)) {
        auto& hand = hands[at(toMove)];
        hand.erase(std::find(hand.begin(), hand.end(), card));
        trick.emplace_back(card, toMove);
        const int v = minimax(hands, trick, TableState::nextPlayer(toMove), trump, tricks, targets);
        trick.pop_back();
        // The card returns at the end of the hand, so the walk restores which cards are held but
        // not their order.
        hand.push_back(card);
        best = player ? std::max(best, v) : std::min(best, v);
    }
    return best;
}

// Losses are averages per deal of the best card over the one played; deals counts the deals the
// record allows.
struct Direct {
    double valueLost = 0;
    double tricksLost = 0;
    double stakesLost = 0;
    int deals = 0;
};

// The cost of the player's card at trick `t` over every deal of the cards the player had not
// seen that keeps the voids shown and the card handed over in the exchange.
Direct directCost(const RoundRecord& r, int t) {
    const SeatView view = PlayChecker::viewAt(r, t);
    const std::vector<Move> open(view.openTrick().begin(), view.openTrick().end());
    std::vector<CardValue> unseen;
    // What seats 1 and 2 play from this trick on is just what they still hold, apart from cards
    // already on the table. At trick 8 with the player leading, that is three tricks of two cards,
    // six unseen.
    for (std::size_t k = static_cast<std::size_t>(t - 1); k < r.tricks.size(); ++k) {
        for (int seat = 1; seat <= 2; ++seat) {
            const CardValue c = r.tricks[k].cards[at(seat)];
            const bool inTrick = std::any_of(open.begin(), open.end(),
                                             [c](const Move& m) { return m.cardValue == c; });
            if (!inTrick) {
                unseen.push_back(c);
            }
        }
    }
    const std::vector<CardValue> legal = TrickRules::legalMoves(view.hand, open);
    const CardValue played = r.tricks[static_cast<std::size_t>(t - 1)].cards[2];
    std::vector<double> value(legal.size());
    std::vector<double> tricks(legal.size());
    std::vector<double> stakes(legal.size());
    Direct d;
    // Each bit gives one unseen card to seat 1 when set and to seat 2 when clear. Six cards make
    // 64 masks, and each further trick multiplies that by four, which is why only late tricks are
    // checked this way.
    for (unsigned mask = 0; mask < (1U << unseen.size()); ++mask) {
        Hands deal;
        deal[2] = view.hand;
        for (std::size_t i = 0; i < unseen.size(); ++i) {
            deal[(mask >> i & 1) != 0 ? 0 : 1].push_back(unseen[i]);
        }
        // Checking seat 1's count is enough: the total is fixed, so seat 2 gets the rest.
        bool allowed = static_cast<int>(deal[0].size()) == view.handSize(1);
        for (int seat = 1; seat <= 2 && allowed; ++seat) {
            for (CardValue c : deal[at(seat)]) {
                allowed = allowed && !view.voids[at(seat)][at(c.suit)];
            }
        }
        for (const RoundRecord::Exchange& e : r.exchanges) {
            // The card the player handed to seat 1 is still there unless played since.
            const CardValue given = e.given.front();
            // A given card missing from the unseen ones has already been shown and limits nothing.
            // Looking at the front card alone is enough because randomRound exchanges a single
            // card.
            if (std::find(unseen.begin(), unseen.end(), given) != unseen.end()) {
                allowed =
                    allowed && std::find(deal[0].begin(), deal[0].end(), given) != deal[0].end();
            }
        }
        if (!allowed) {
            continue;
        }
        ++d.deals;
        for (std::size_t i = 0; i < legal.size(); ++i) {
            // Each legal card starts from its own copy of the deal, with the tricks taken so far
            // passed on to minimax.
            Hands h = deal;
            std::vector<Move> trick = open;
            h[2].erase(std::find(h[2].begin(), h[2].end(), legal[i]));
            trick.emplace_back(legal[i], 3);
            // If the player's card completes the trick, minimax finds the winner first and ignores
            // the seat named here.
            const int v = minimax(h, trick, TableState::nextPlayer(3), r.trumpSuit, view.tricks,
                                  view.targets);
            value[i] += v;
            // Tricks and stakes are both read back from the one value the walk returned, so all
            // three sums describe the same line of play.
            tricks[i] += TrickSearch::tricksOf(v, view.targets[2]);
            stakes[i] += TrickSearch::payoutOf(v);
        }
    }
    // The played card has to be among the legal ones; otherwise this index would lie past the end
    // of the sums.
    const std::size_t mine =
        static_cast<std::size_t>(std::find(legal.begin(), legal.end(), played) - legal.begin());
    const std::size_t best =
        static_cast<std::size_t>(std::max_element(value.begin(), value.end()) - value.begin());
    // The best card is picked by value alone, and a tie with the played card costs nothing, even
    // if another card comes first. Sums of 30 and 24 over 3 deals give a loss of 2. With no
    // allowed deal all sums stay 0, so the division is not reached.
    if (value[best] > value[mine]) {
        d.valueLost = (value[best] - value[mine]) / d.deals;
        d.tricksLost = (tricks[best] - tricks[mine]) / d.deals;
        d.stakesLost = (stakes[best] - stakes[mine]) / d.deals;
    }
    return d;
}

TEST(PlayChecker, TheCostsOfTheLastDecisionsAreThoseOfEveryDealPlayedOut) {
    int costly = 0;
    int free = 0;
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        const RoundRecord round = randomRound(seed * 104729);
        PlayChecker checker;
        // The last three tricks leave few enough unseen cards to try each split of them.
        for (int t = 8; t <= 10; ++t) {
            const CheckedDecision d = checker.check(round, t);
            const Direct direct = directCost(round, t);
            SCOPED_TRACE("seed " + std::to_string(seed) + " trick " + std::to_string(t));
            // For a forced card only the zero cost is compared, and the decision counts neither as
            // costly nor as free.
            if (d.forced) {
                EXPECT_EQ(direct.valueLost, 0.0);
                continue;
            }
            EXPECT_TRUE(d.exact);
            EXPECT_EQ(d.deals, direct.deals);
            EXPECT_NEAR(d.valueLost, direct.valueLost, 1e-9);
            EXPECT_NEAR(d.tricksLost, direct.tricksLost, 1e-9);
            EXPECT_NEAR(d.stakesLost, direct.stakesLost, 1e-9);
            // The checker names the played card as the Expert's exactly when it costs nothing, so
            // a tie goes to the player.
            EXPECT_EQ(d.expert == d.played, d.valueLost == 0.0);
            (d.valueLost > 0 ? costly : free) += 1;
        }
    }
    // Without these two counts the comparisons could pass on rounds where no choice mattered, or
    // where each one was a mistake.
    EXPECT_GT(costly, 10) << "random cards cost something now and then";
    EXPECT_GT(free, 10);
}

TEST(PlayChecker, TheRecordAtATrickHoldsWhatThePlayerHadSeen) {
    const RoundRecord round = randomRound(77);
    for (int t = 1; t <= 10; ++t) {
        const SeatView view = PlayChecker::viewAt(round, t);
        // Ten cards are left at trick 1 and one at trick 10.
        EXPECT_EQ(view.hand.size(), static_cast<std::size_t>(11 - t));
        EXPECT_EQ(view.toMove(), 3) << "the player's turn at trick " << t;
        const int cardsBefore = static_cast<int>(view.played.size());
        // Whole division drops the cards of the open trick: at trick 4 with two cards down, 11 / 3
        // is 3 finished tricks.
        EXPECT_EQ(cardsBefore / 3, t - 1);
        int taken = 0;
        for (int x : view.tricks) {
            taken += x;
        }
        EXPECT_EQ(taken, t - 1);
    }
}

TEST(PlayChecker, ADamagedRecordIsCheckedWithoutHarmAndCostsNothing) {
    struct Case {
        const char* name;
        int leader;
        int winner;
        bool cardsLost;  // the trick's cards cannot be placed, so no later deal fits
    };
    const std::vector<Case> cases{{"no winner", 1, 0, false},
                                  {"a winner past three", 2, 9, false},
                                  {"no leader", 0, 1, true},
                                  {"a leader past three", 7, 2, true}};
    for (const Case& c : cases) {
        RoundRecord round = randomRound(5);
        // Index 3 is trick 4, so the damage can first affect a later position at trick 5.
        round.tricks[3].leader = c.leader;
        round.tricks[3].winner = c.winner;
        PlayChecker checker;
        for (int t = 1; t <= 10; ++t) {
            const CheckedDecision d = checker.check(round, t);
            EXPECT_EQ(d.trick, t);
            // For the other positions the test only asks that check returns and keeps the trick
            // number; the costs there are left open.
            if (c.cardsLost && t > 4) {
                EXPECT_EQ(d.valueLost, 0.0) << c.name << ", trick " << t;
                EXPECT_EQ(d.deals, 0) << c.name << ", trick " << t;
            }
        }
    }
}

// A round dealt as the dealer deals it (five cards a seat from the seat with the target 5 on,
// then the rest), trump named by the player, and the player pulling two cards from seat 1 and
// handing back two of its own at random; the tricks as in randomRound.
struct DealtRound {
    // The record comes with copies of what the player held at each choice, so that the views
    // rebuilt from the record alone can be compared with them.
    RoundRecord round;
    std::vector<CardValue> firstFive;
    std::array<std::vector<CardValue>, 2> handBeforePair;
};

DealtRound dealtRound(std::uint64_t seed) {
    // This generator makes the choices and the play, while the deck below has its own, seeded with
    // the deal number alone. Sharing one would make the deal depend on the draws before it, and it
    // could not be made again from the record.
    SeededRandom random{seed * 7919};
    DealtRound out;
    RoundRecord& r = out.round;
    r.dealNumber = seed;
    r.sevensAreHigh = random.range(0, 2) == 1;
    r.targets = {2, 3, 5};
    r.trumpChooser = 3;
    r.trumpSuit = random.range(1, 5);
    SeededRandom dealRandom{r.dealNumber};
    Deck deck(r.sevensAreHigh, dealRandom);
    Hands hands;
    for (const int flight : {5, 5}) {
        // Seat 3 has the target 5 here, so it is served first: cards 1 to 5 go to seat 3, 6 to 10
        // to seat 2 and 11 to 15 to seat 1.
        for (const int seat : {3, 2, 1}) {
            for (int i = 0; i < flight; ++i) {
                hands[at(seat)].push_back(deck.dealCardValue());
            }
        }
    }
    // This must be copied before the exchange, which replaces cards in place and could change the
    // first five.
    out.firstFive.assign(hands[2].begin(), hands[2].begin() + 5);
    RoundRecord::Exchange e{3, 1, 2, {}, {}};
    for (std::size_t i = 0; i < 2; ++i) {
        // The second copy already includes the first swap. The second pair is drawn from the
        // changed hands too, so a card that moved in the first pair may move again.
        out.handBeforePair[i] = hands[2];
        auto& mine = hands[2];
        auto& theirs = hands[0];
        const CardValue pulled = theirs[static_cast<std::size_t>(random.range(0, 10))];
        const CardValue given = mine[static_cast<std::size_t>(random.range(0, 10))];
        std::replace(theirs.begin(), theirs.end(), pulled, given);
        std::replace(mine.begin(), mine.end(), given, pulled);
        e.pulled.push_back(pulled);
        e.given.push_back(given);
    }
    r.exchanges.push_back(e);
    playAtRandom(r, hands, random);
    return out;
}

constexpr int kFewDeals = 6;  // fewer than the Expert needs to drop options part way

// Gives the checker the same number of deals as sameExpert, since the comparisons to 1e-9 hold
// only when both sides average over the same deals.
PlayChecker::Budget fewDeals() {
    PlayChecker::Budget b;
    b.dealsBeforePlay = kFewDeals;
    return b;
}

// Each call builds a new strategy, so the tests can value a position several times without
// carrying one over from the choice before.
ExpertStrategy sameExpert() {
    return ExpertStrategy(
        1, ExpertBudget{.samples = kFewDeals, .timeCap = std::chrono::milliseconds{0}});
}

TEST(PlayChecker, TheChoicesBeforePlayAreTheRecordsOfTheDealMadeAgain) {
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const DealtRound dealt = dealtRound(seed);
        const auto choices = PlayChecker::choicesBeforePlay(dealt.round);
        ASSERT_EQ(choices.size(), 3U);
        EXPECT_EQ(choices[0].kind, CheckedDecision::Kind::Trump);
        const auto trump = PlayChecker::viewBefore(dealt.round, choices[0]);
        ASSERT_TRUE(trump.has_value());
        // The first five must match in dealing order, while the hands before each pair are
        // compared below as sets, where order does not count.
        EXPECT_EQ(trump->hand, dealt.firstFive);
        EXPECT_EQ(trump->trumpSuit, 0);
        EXPECT_TRUE(trump->exchanges.empty());
        for (std::size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(choices[i + 1].kind, CheckedDecision::Kind::GiveBack);
            EXPECT_EQ(choices[i + 1].pair, i);
            const auto give = PlayChecker::viewBefore(dealt.round, choices[i + 1]);
            ASSERT_TRUE(give.has_value());
            EXPECT_EQ(CardBits::of(give->hand), CardBits::of(dealt.handBeforePair[i]));
            EXPECT_EQ(give->hand.size(), 10U);
            EXPECT_EQ(give->trumpSuit, dealt.round.trumpSuit);
            // The first pair sees no exchange and the second sees one, so a view does not reveal
            // what was handed back later.
            EXPECT_EQ(give->exchanges.size(), i) << "the pairs before this one";
        }
    }
    // A record the deal number does not deal, or whose trump another seat named.
    struct Case {
        const char* name;
        std::function<void(RoundRecord&)> spoil;
        std::size_t choices;
    };
    // Each of the first three faults empties the whole list. Trump named by seat 1 removes only
    // the trump choice, and the two cards handed back remain.
    const std::vector<Case> cases{
        {"another deal number", [](RoundRecord& r) { r.dealNumber += 1; }, 0},
        {"a card handed back it never held",
         [](RoundRecord& r) { r.exchanges[0].given[1] = r.exchanges[0].pulled[0]; }, 0},
        {"a trick short", [](RoundRecord& r) { r.tricks.pop_back(); }, 0},
        {"trump named by seat 1", [](RoundRecord& r) { r.trumpChooser = 1; }, 2},
    };
    for (const Case& c : cases) {
        // The round is made anew for each case, so one fault does not carry over into the next.
        DealtRound dealt = dealtRound(3);
        c.spoil(dealt.round);
        EXPECT_EQ(PlayChecker::choicesBeforePlay(dealt.round).size(), c.choices) << c.name;
    }
}

TEST(PlayChecker, TrumpAndGiveBackCostsAreTheExpertsOwnValuesOfTheSamePositions) {
    int costly = 0;
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        DealtRound dealt = dealtRound(seed);
        PlayChecker checker(fewDeals());
        const auto choices = PlayChecker::choicesBeforePlay(dealt.round);
        ASSERT_EQ(choices.size(), 3U);

        // Trump: the Expert's suit is the one it names, and naming it costs nothing.
        const SeatView trumpView = *PlayChecker::viewBefore(dealt.round, choices[0]);
        const ExpertChoice named = sameExpert().chooseTrump(trumpView);
        const CheckedDecision trump = checker.check(dealt.round, choices[0]);
        EXPECT_EQ(trump.named, dealt.round.trumpSuit);
        EXPECT_EQ(trump.deals, kFewDeals);
        // A positive loss must point to the Expert's own suit. At no loss the checker reports the
        // player's suit instead, even where the Expert named another of equal value.
        if (trump.valueLost > 0) {
            ++costly;
            EXPECT_EQ(trump.expertSuit, named.suit);
            EXPECT_GE(trump.valueLost, 0.0);
        } else {
            EXPECT_EQ(trump.expertSuit, trump.named);
        }
        // Suit 5 leaves trump to the next two cards and is not a suit the record can hold as
        // trump, so only 1 to 4 are put back into it.
        if (named.suit <= 4) {
            RoundRecord asExpert = dealt.round;
            asExpert.trumpSuit = named.suit;
            EXPECT_EQ(checker.check(asExpert, choices[0]).valueLost, 0.0);
        }

        // Each card handed back against the Expert's value of that card alone, on its deals.
        for (std::size_t i = 1; i < choices.size(); ++i) {
            const SeatView view = *PlayChecker::viewBefore(dealt.round, choices[i]);
            const RoundRecord::Exchange& e = dealt.round.exchanges[0];
            const CheckedDecision d = checker.check(dealt.round, choices[i]);
            EXPECT_EQ(d.pulled, e.pulled[i - 1]);
            EXPECT_EQ(d.played, e.given[i - 1]);
            // The last argument lists the cards the Expert may hand back. The full hand gives its
            // best card, and a list of one makes it value that card alone.
            const ExpertChoice best = sameExpert().chooseGiveBack(view, 1, d.pulled, view.hand);
            const std::vector<CardValue> mine{d.played};
            const std::vector<CardValue> theirs{best.card};
            const ExpertChoice alone = sameExpert().chooseGiveBack(view, 1, d.pulled, mine);
            const ExpertChoice bestAlone = sameExpert().chooseGiveBack(view, 1, d.pulled, theirs);
            // An equal payout shows that a shorter list leaves the best card's value unchanged, so
            // the values of single cards can be subtracted from one another.
            EXPECT_EQ(bestAlone.payout, best.payout);
            if (best.card == d.played) {
                EXPECT_EQ(d.valueLost, 0.0);
            }
            // A card that ties with the best also costs nothing, and the checker then reports the
            // played card as the Expert's.
            if (d.valueLost == 0.0) {
                EXPECT_EQ(d.expert, d.played);
                continue;
            }
            EXPECT_EQ(d.expert, best.card);
            EXPECT_NEAR(d.tricksLost, best.tricks - alone.tricks, 1e-9);
            EXPECT_NEAR(d.stakesLost, best.payout - alone.payout, 1e-9);
            // Zero has been dealt with above, so this rules out a negative loss.
            EXPECT_GT(d.valueLost, 0.0);
            ++costly;
        }
    }
    EXPECT_GT(costly, 2) << "random cards handed back cost something now and then";
}

// A deal whose two cards after the first fives tie, the player choosing the second one's suit.
RoundRecord tiedRound() {
    // Three seats with five cards each use up indices 0 to 14, so the deciding cards are at 15 and
    // 16.
    constexpr int kDeciding = 15;
    // The search has no upper limit and ends at the first deal whose two deciding cards share a
    // rank.
    for (std::uint64_t seed = 1;; ++seed) {
        SeededRandom dealRandom{seed};
        Deck deck(true, dealRandom);
        if (deck.showCardValue(kDeciding).rank != deck.showCardValue(kDeciding + 1).rank) {
            continue;
        }
        RoundRecord r;
        r.dealNumber = seed;
        r.targets = {2, 3, 5};
        r.trumpChooser = 3;
        r.naming = RoundRecord::Naming::ChosenFromTwo;
        r.decidingCards = {deck.showCardValue(kDeciding), deck.showCardValue(kDeciding + 1)};
        r.trumpSuit = r.decidingCards[1].suit;
        Hands hands;
        // The second flight starts with seat 3, so both deciding cards become the sixth and
        // seventh of its hand. The flights add up to ten cards a seat.
        for (const int flight : {5, 2, 3}) {
            for (const int seat : {3, 2, 1}) {
                for (int i = 0; i < flight; ++i) {
                    hands[at(seat)].push_back(deck.dealCardValue());
                }
            }
        }
        SeededRandom random{seed};
        playAtRandom(r, hands, random);
        return r;
    }
}

TEST(PlayChecker, ATrumpChosenBetweenTwoTiedCardsIsWeighedOnTheSevenCards) {
    const RoundRecord round = tiedRound();
    const auto choices = PlayChecker::choicesBeforePlay(round);
    ASSERT_EQ(choices.size(), 2U) << "leaving it to the next two cards, then the tie";
    ASSERT_TRUE(choices[1].fromTwo);
    const SeatView view = *PlayChecker::viewBefore(round, choices[1]);
    ASSERT_EQ(view.hand.size(), 7U);
    // The order matters as well: the two cards follow the first five just as they were dealt.
    EXPECT_EQ(view.hand[5], round.decidingCards[0]);
    EXPECT_EQ(view.hand[6], round.decidingCards[1]);
    PlayChecker checker(fewDeals());
    EXPECT_EQ(checker.check(round, choices[0]).named, 5);
    const int s1 = round.decidingCards[0].suit;
    const int s2 = round.decidingCards[1].suit;
    const ExpertChoice best = sameExpert().chooseTrumpFromTwo(view, s1, s2);
    int costly = 0;
    // Each suit in turn is recorded as the player's choice, so one pass tests the better suit and
    // the other the worse one.
    for (const int suit : {s1, s2}) {
        SCOPED_TRACE("chose suit " + std::to_string(suit));
        RoundRecord chose = round;
        chose.trumpSuit = suit;
        const CheckedDecision d = checker.check(chose, choices[1]);
        EXPECT_TRUE(d.fromTwo);
        EXPECT_EQ(d.named, suit);
        // Both suits the player's own: that suit's value on the same deals.
        const ExpertChoice mine = sameExpert().chooseTrumpFromTwo(view, suit, suit);
        if (best.suit == suit) {
            EXPECT_EQ(d.valueLost, 0.0);
            EXPECT_EQ(d.expertSuit, suit);
            continue;
        }
        EXPECT_EQ(d.expertSuit, best.suit);
        EXPECT_NEAR(d.tricksLost, best.tricks - mine.tricks, 1e-9);
        EXPECT_NEAR(d.stakesLost, best.payout - mine.payout, 1e-9);
        costly += d.valueLost > 0 ? 1 : 0;
    }
    // One of the two suits is always the Expert's and adds nothing, so a count of 1 means that the
    // other has a real cost.
    EXPECT_EQ(costly, 1) << "the worse of the two suits costs something on this deal";
    // The deciding cards in the record differ from those the deal number deals.
    RoundRecord wrong = round;
    // The same two cards in the other order are enough for the record to be refused.
    std::swap(wrong.decidingCards[0], wrong.decidingCards[1]);
    EXPECT_TRUE(PlayChecker::choicesBeforePlay(wrong).empty());
}

TEST(PlayChecker, TheCostliestMistakesAreMarkedAtMostThree) {
    struct Case {
        std::vector<double> lost;
        std::vector<bool> marked;
    };
    // In the first case 2.0, 1.0 and 0.5 take the three marks and 0.3 is left out, though 0.3 is
    // marked when there is room. A loss of 0.19 stays unmarked even alone, so small losses do not
    // count. Among four equal losses the earliest three are marked.
    const std::vector<Case> cases{
        {{0.0, 0.5, 0.1, 2.0, 1.0, 0.3}, {false, true, false, true, true, false}},
        {{0.1, 0.0, 0.19}, {false, false, false}},
        {{0.5, 0.3}, {true, true}},
        {{1.0, 1.0, 1.0, 1.0}, {true, true, true, false}},
    };
    for (const Case& c : cases) {
        std::vector<CheckedDecision> decisions(c.lost.size());
        for (std::size_t i = 0; i < c.lost.size(); ++i) {
            decisions[i].valueLost = c.lost[i];
        }
        PlayChecker::markCostliest(decisions);
        for (std::size_t i = 0; i < c.lost.size(); ++i) {
            EXPECT_EQ(decisions[i].marked, c.marked[i]) << i << " of " << c.lost.size();
        }
    }
}

}  // namespace
}  // namespace th
