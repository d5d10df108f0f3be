// The search against endings solved by hand and against a plain game-tree walk of small endings.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "cards/Deck.h"
#include "platform/Random.h"
#include "players/TrickSearch.h"
#include "table/TableState.h"
#include "table/TrickRules.h"

namespace th {
namespace {

constexpr int C = 1, D = 2, H = 3, S = 4;

int valueOf(const std::vector<TrickSearch::MoveValue>& values, CardValue card) {
    const auto it =
        std::find_if(values.begin(), values.end(),
                     [card](const TrickSearch::MoveValue& m) { return m.card == card; });
    EXPECT_NE(it, values.end());
    return it == values.end() ? -1 : it->value;
}

// Trump Hearts, two tricks left, seat 3 to lead with the nine of trumps and the Ace of Clubs.
// Seat 1 has no Club and the last small trump: the Ace led first is ruffed, while the trump
// led first draws seat 1's trump and the Ace then stands. Two tricks win the round, one
// leaves everyone on target.
TEST(TrickSearchEnding, DrawingTheLastTrumpBeforeCashingTheAce) {
    SearchPosition p;
    p.hands[0] = CardBits::of({{H, 8}, {D, 10}});
    p.hands[1] = CardBits::of({{C, 13}, {C, 12}});
    p.hands[2] = CardBits::of({{H, 9}, {C, 14}});
    p.trumpSuit = H;
    p.leader = 3;
    p.targets = {3, 2, 5};
    p.tricks = {2, 2, 4};
    TrickSearch search(3);
    const auto values = search.rootValues(p);
    EXPECT_EQ(TrickSearch::payoutOf(valueOf(values, {H, 9})), TrickSearch::kWin);
    EXPECT_EQ(TrickSearch::tricksOf(valueOf(values, {H, 9}), 5), 6);
    EXPECT_EQ(TrickSearch::payoutOf(valueOf(values, {C, 14})), TrickSearch::kSecond);
    EXPECT_EQ(TrickSearch::tricksOf(valueOf(values, {C, 14}), 5), 5);
}

// Sevens high, trump Clubs, three tricks left, seat 3 second to play after seat 2 led the King
// of Diamonds; seat 1, last to play, holds the Queen and two trumps. The Ace takes the King
// and the seven of Spades takes a trick later: two tricks. Ducking with the eight leaves the
// Ace to be ruffed by seat 1: one trick.
TEST(TrickSearchEnding, TakingTheKingWithTheAceWhenSecondToPlay) {
    SearchPosition p;
    p.hands[0] = CardBits::of({{D, 12}, {C, 9}, {C, 10}});
    p.hands[1] = CardBits::of({{D, 10}, {C, 8}});
    p.hands[2] = CardBits::of({{S, 15}, {D, 14}, {D, 8}});
    p.trick = {Move({D, 13}, 2)};
    p.trumpSuit = C;
    p.targets = {5, 3, 2};
    p.tricks = {4, 3, 0};
    TrickSearch search(3);
    const auto values = search.rootValues(p);
    ASSERT_EQ(values.size(), 2u);  // the seven of Spades may not be played: Diamonds are held
    EXPECT_EQ(TrickSearch::tricksOf(valueOf(values, {D, 14}), 2), 2);
    EXPECT_LT(valueOf(values, {D, 8}), valueOf(values, {D, 14}));
}

// Trump Hearts, three tricks left, seat 3 to lead needing two of them to win. Seat 1 holds the
// Ace of trumps, seat 2 the Diamonds above seat 3's 9. On the Classic rules seat 1 ruffs any
// Diamond with the Ace; then it cannot cash its King of Clubs, as seat 2 is seen to lack Clubs
// but not trumps, and leads the 9 of Clubs, which seat 3 ruffs. Kept back, the Jack of
// Diamonds takes the last trick over seat 2's 10: the low Diamond first wins the round, the
// Jack first leaves everyone on target. Against seats free to play anything neither wins.
TEST(TrickSearchEnding, LeadingTheLowDiamondWhenTheOthersPlayTheClassicRules) {
    SearchPosition p;
    p.hands[0] = CardBits::of({{C, 9}, {C, 13}, {H, 14}});
    p.hands[1] = CardBits::of({{D, 8}, {D, 10}, {S, 12}});
    p.hands[2] = CardBits::of({{D, 9}, {D, 11}, {H, 7}});
    p.trumpSuit = H;
    p.leader = 3;
    p.targets = {3, 2, 5};
    p.tricks = {1, 2, 4};
    p.classicSeats = 0b011;
    TrickSearch search(3);
    const auto known = search.rootValues(p);
    EXPECT_EQ(TrickSearch::payoutOf(valueOf(known, {D, 9})), TrickSearch::kWin);
    EXPECT_EQ(TrickSearch::tricksOf(valueOf(known, {D, 9}), 5), 6);
    EXPECT_EQ(TrickSearch::payoutOf(valueOf(known, {D, 11})), TrickSearch::kSecond);
    EXPECT_EQ(TrickSearch::payoutOf(valueOf(known, {H, 7})), 0);
    p.classicSeats = 0;
    const auto free = search.rootValues(p);
    EXPECT_LT(TrickSearch::payoutOf(valueOf(free, {D, 9})), TrickSearch::kWin);
    EXPECT_LT(TrickSearch::payoutOf(valueOf(free, {D, 11})), TrickSearch::kWin);
}

// The plain walk of the game tree: every legal card, no bounds, no table, no shortcuts.
int plainValue(std::array<std::vector<CardValue>, 3>& hands, std::vector<Move>& trick, int leader,
               std::array<int, 3>& tricks, const SearchPosition& p, int seat) {
    if (trick.empty() && hands[0].empty() && hands[1].empty() && hands[2].empty()) {
        return TrickSearch::utility(tricks, p.targets, seat);
    }
    const int mover = trick.empty() ? leader : TableState::nextPlayer(trick.back().playerID);
    auto& hand = hands[static_cast<std::size_t>(mover - 1)];
    const std::vector<CardValue> legal = TrickRules::legalMoves(hand, trick);
    int best = mover == seat ? -100000 : 100000;
    for (CardValue card : legal) {
        std::erase(hand, card);
        trick.emplace_back(card, mover);
        int v = 0;
        if (trick.size() == 3) {
            const std::vector<Move> done = trick;
            const int winner = TrickRules::winner(done, p.trumpSuit);
            ++tricks[static_cast<std::size_t>(winner - 1)];
            trick.clear();
            v = plainValue(hands, trick, winner, tricks, p, seat);
            trick = done;
            --tricks[static_cast<std::size_t>(winner - 1)];
        } else {
            v = plainValue(hands, trick, leader, tricks, p, seat);
        }
        trick.pop_back();
        hand.push_back(card);
        best = mover == seat ? std::max(best, v) : std::min(best, v);
    }
    return best;
}

// A deck in a seeded random order.
std::vector<CardValue> shuffledDeck(bool sevensHigh, SeededRandom& random) {
    std::vector<CardValue> deck = Deck::buildOrder(sevensHigh);
    for (std::size_t i = deck.size(); i > 1; --i) {
        std::swap(deck[i - 1], deck[static_cast<std::size_t>(random.range(0, int(i)))]);
    }
    return deck;
}

// Deals the position from the deck: `open` cards already on the trick, played by the seats
// before `seat`, and `left` cards to every hand that has not played to it (one fewer to those
// that have). Returns the hands as card lists beside the position's masks.
std::array<std::vector<CardValue>, 3> dealOpenTrick(SearchPosition& p,
                                                    const std::vector<CardValue>& deck, int seat,
                                                    int open, int left) {
    int leader = seat;
    for (int k = 0; k < open; ++k) {
        leader = leader == 1 ? 3 : leader - 1;
    }
    p.leader = leader;
    std::size_t dealt = 0;
    std::array<std::vector<CardValue>, 3> hands;
    for (int k = 0, s = leader; k < open; ++k, s = TableState::nextPlayer(s)) {
        p.trick.emplace_back(deck[dealt++], s);
    }
    for (int s = 1; s <= 3; ++s) {
        const bool played = std::any_of(p.trick.begin(), p.trick.end(),
                                        [s](const Move& m) { return m.playerID == s; });
        for (int k = 0; k < left - (played ? 1 : 0); ++k) {
            hands[static_cast<std::size_t>(s - 1)].push_back(deck[dealt++]);
        }
        p.hands[static_cast<std::size_t>(s - 1)] =
            CardBits::of(hands[static_cast<std::size_t>(s - 1)]);
    }
    return hands;
}

// Random endings of three and four tricks, some with a trick already open, under both sevens
// rules: the search's value of every card is the plain walk's.
TEST(TrickSearchEnding, AgreesWithThePlainGameTreeOnRandomEndings) {
    SeededRandom random(11);
    int checked = 0;
    for (int round = 0; round < 60; ++round) {
        const bool high = round % 2 == 0;
        const int left = 3 + round % 2;
        const std::vector<CardValue> deck = shuffledDeck(high, random);
        const int seat = 1 + round % 3;
        const int open = round % 3;  // cards already on the open trick
        SearchPosition p;
        p.trumpSuit = 1 + random.range(0, 4);
        p.targets = {5, 3, 2};
        p.tricks = {random.range(0, 4), random.range(0, 3), 0};
        p.tricks[2] = 10 - left - p.tricks[0] - p.tricks[1];
        // The seats before `seat` in this trick have played one card more than the rest.
        const std::array<std::vector<CardValue>, 3> hands =
            dealOpenTrick(p, deck, seat, open, left);
        TrickSearch search(seat);
        const auto values = search.rootValues(p);
        const auto legal =
            TrickRules::legalMoves(hands[static_cast<std::size_t>(seat - 1)], p.trick);
        ASSERT_EQ(values.size(), legal.size()) << "round " << round;
        for (CardValue card : legal) {
            auto h = hands;
            auto trick = p.trick;
            auto tricks = p.tricks;
            std::erase(h[static_cast<std::size_t>(seat - 1)], card);
            trick.emplace_back(card, seat);
            int expected = 0;
            if (trick.size() == 3) {
                const int winner = TrickRules::winner(trick, p.trumpSuit);
                ++tricks[static_cast<std::size_t>(winner - 1)];
                trick.clear();
                expected = plainValue(h, trick, winner, tricks, p, seat);
            } else {
                expected = plainValue(h, trick, p.leader, tricks, p, seat);
            }
            EXPECT_EQ(valueOf(values, card), expected) << "round " << round;
            ++checked;
        }
        const auto whole = search.value(p);
        ASSERT_TRUE(whole.has_value());
        int best = -1;
        for (const auto& mv : values) {
            best = std::max(best, mv.value);
        }
        EXPECT_EQ(*whole, best) << "round " << round;
    }
    EXPECT_GT(checked, 100);
}

// The plain walk with the seats in `classic` playing the card the Classic rules pick from the
// table's record of empty suits, which each card played updates.
int ruledValue(std::array<std::vector<CardValue>, 3>& hands, std::vector<Move>& trick, int leader,
               std::array<int, 3>& tricks, const SearchPosition& p, int seat, VoidRecord voids) {
    if (trick.empty() && hands[0].empty() && hands[1].empty() && hands[2].empty()) {
        return TrickSearch::utility(tricks, p.targets, seat);
    }
    const int mover = trick.empty() ? leader : TableState::nextPlayer(trick.back().playerID);
    auto& hand = hands[static_cast<std::size_t>(mover - 1)];
    std::vector<CardValue> options = TrickRules::legalMoves(hand, trick);
    VoidRecord seen = voids;
    if (mover != seat && (p.classicSeats >> (mover - 1) & 1) != 0) {
        CardMask remaining = 0;
        for (const auto& h : hands) {
            remaining |= CardBits::of(h);
        }
        std::vector<CardValue> onTable;
        for (const Move& m : trick) {
            onTable.push_back(m.cardValue);
        }
        options = {
            ClassicModel::play(mover, CardBits::of(hand), p.trumpSuit, remaining, onTable, seen)};
    }
    int best = mover == seat ? -100000 : 100000;
    for (CardValue card : options) {
        VoidRecord after = seen;
        const int led = trick.empty() ? card.suit : trick.front().cardValue.suit;
        ClassicModel::record(mover, card, static_cast<int>(trick.size()), led, p.trumpSuit, after);
        std::erase(hand, card);
        trick.emplace_back(card, mover);
        int v = 0;
        if (trick.size() == 3) {
            const std::vector<Move> done = trick;
            const int winner = TrickRules::winner(done, p.trumpSuit);
            ++tricks[static_cast<std::size_t>(winner - 1)];
            trick.clear();
            v = ruledValue(hands, trick, winner, tricks, p, seat, after);
            trick = done;
            --tricks[static_cast<std::size_t>(winner - 1)];
        } else {
            v = ruledValue(hands, trick, leader, tricks, p, seat, after);
        }
        trick.pop_back();
        hand.push_back(card);
        best = mover == seat ? std::max(best, v) : std::min(best, v);
    }
    return best;
}

// Random endings of three to five tricks with one or both other seats on the Classic rules and
// a record of empty suits already made: the search's value of every card is the plain walk's.
TEST(TrickSearchEnding, AgreesWithThePlainWalkWhenSeatsPlayTheClassicRules) {
    SeededRandom random(23);
    int checked = 0;
    for (int round = 0; round < 90; ++round) {
        const bool high = round % 2 == 0;
        const int left = 3 + round % 3;
        const std::vector<CardValue> deck = shuffledDeck(high, random);
        const int seat = 1 + round % 3;
        const int open = (round / 3) % 3;
        SearchPosition p;
        p.trumpSuit = 1 + random.range(0, 4);
        p.targets = {5, 3, 2};
        p.tricks = {random.range(0, 3), random.range(0, 3), 0};
        p.tricks[2] = 10 - left - p.tricks[0] - p.tricks[1];
        const int next = TableState::nextPlayer(seat);
        const int last = TableState::nextPlayer(next);
        // Both others on the rules, or one of them with the other playing against the seat.
        const int both = (1 << (next - 1)) | (1 << (last - 1));
        const int one = (round / 4) % 2 == 0 ? next : last;
        p.classicSeats = round % 4 == 3 ? 1 << (one - 1) : both;
        p.voids = static_cast<VoidRecord>(random.range(0, 1 << 12)) &
                  static_cast<VoidRecord>(random.range(0, 1 << 12));
        const std::array<std::vector<CardValue>, 3> hands =
            dealOpenTrick(p, deck, seat, open, left);
        TrickSearch search(seat);
        const auto values = search.rootValues(p);
        const auto legal =
            TrickRules::legalMoves(hands[static_cast<std::size_t>(seat - 1)], p.trick);
        ASSERT_EQ(values.size(), legal.size()) << "round " << round;
        for (CardValue card : legal) {
            auto h = hands;
            auto trick = p.trick;
            auto tricks = p.tricks;
            VoidRecord voids = p.voids;
            ClassicModel::record(seat, card, static_cast<int>(trick.size()),
                                 trick.empty() ? card.suit : trick.front().cardValue.suit,
                                 p.trumpSuit, voids);
            std::erase(h[static_cast<std::size_t>(seat - 1)], card);
            trick.emplace_back(card, seat);
            int expected = 0;
            if (trick.size() == 3) {
                const int winner = TrickRules::winner(trick, p.trumpSuit);
                ++tricks[static_cast<std::size_t>(winner - 1)];
                trick.clear();
                expected = ruledValue(h, trick, winner, tricks, p, seat, voids);
            } else {
                expected = ruledValue(h, trick, p.leader, tricks, p, seat, voids);
            }
            EXPECT_EQ(valueOf(values, card), expected) << "round " << round;
            ++checked;
        }
        const auto whole = search.value(p);
        ASSERT_TRUE(whole.has_value());
        int best = -1;
        for (const auto& mv : values) {
            best = std::max(best, mv.value);
        }
        EXPECT_EQ(*whole, best) << "round " << round;
    }
    EXPECT_GT(checked, 150);
}

TEST(TrickSearchUtility, RanksAWinThenSecondPlaceThenTheSeatsOwnScore) {
    const std::array<int, 3> targets{2, 3, 5};
    // Seat 3 wins outright; seat 3 ties seat 1 on top and loses the tie; nobody off target;
    // seat 3 short.
    const int win = TrickSearch::utility({1, 2, 7}, targets, 3);
    const int tie = TrickSearch::utility({3, 3, 4}, targets, 3);
    const int level = TrickSearch::utility({2, 3, 5}, targets, 3);
    const int shortBy2 = TrickSearch::utility({4, 3, 3}, targets, 3);
    EXPECT_EQ(TrickSearch::payoutOf(win), TrickSearch::kWin);
    EXPECT_EQ(TrickSearch::payoutOf(tie), 0);  // seat 1 wins the tie; seat 3 is below target
    EXPECT_EQ(TrickSearch::payoutOf(level), TrickSearch::kSecond);
    EXPECT_EQ(TrickSearch::payoutOf(shortBy2), 0);
    EXPECT_GT(tie, shortBy2);
    EXPECT_EQ(TrickSearch::tricksOf(shortBy2, 5), 3);
    // Second place with a positive score still beats nobody winning.
    EXPECT_GT(TrickSearch::utility({4, 2, 4}, targets, 3), 0);
}

}  // namespace
}  // namespace th
