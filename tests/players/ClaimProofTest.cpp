// The claim's proof against a plain walk of every deal and every line of play of small endings.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <vector>

#include "cards/Deck.h"
#include "platform/Random.h"
#include "players/ClaimProof.h"
#include "players/SeatView.h"
#include "table/TableState.h"
#include "table/TrickRules.h"

namespace th {
namespace {

constexpr int C = 1, D = 2, H = 3, S = 4;
using Outcome = std::array<int, 3>;
using Hands = std::array<std::vector<CardValue>, 3>;

std::size_t at(int seat) {
    return static_cast<std::size_t>(seat - 1);
}

// Every end the rest of the round can reach from these hands, by any legal cards.
void everyEnd(Hands& hands, std::vector<Move>& trick, int toMove, int trump, Outcome taken,
              std::set<Outcome>& ends) {
    if (trick.size() == 3) {
        const int winner = TrickRules::winner(trick, trump);
        ++taken[at(winner)];
        std::vector<Move> next;
        everyEnd(hands, next, winner, trump, taken, ends);
        return;
    }
    if (hands[at(toMove)].empty()) {
        ends.insert(taken);
        return;
    }
    const std::vector<CardValue> legal = TrickRules::legalMoves(hands[at(toMove)], trick);
    for (CardValue card : legal) {
        auto& hand = hands[at(toMove)];
        hand.erase(std::find(hand.begin(), hand.end(), card));
        trick.emplace_back(card, toMove);
        everyEnd(hands, trick, TableState::nextPlayer(toMove), trump, taken, ends);
        trick.pop_back();
        hand.push_back(card);
    }
}

// What the seat knows, read straight from the round: a seat that did not follow holds none of
// the led suit, and a card the seat handed over is with the taker unless played since.
struct Ending {
    int seat = 3;
    int trump = 0;
    bool sevensHigh = true;
    int leader = 1;  // of the round's first trick
    Hands hands;     // as they are now
    std::vector<Move> played;
    std::vector<ExchangeFact> exchanges;

    [[nodiscard]] SeatView view() const {
        TableState table;
        table.sevensAreHigh = sevensHigh;
        table.trumpSuit = trump;
        return buildSeatView(table, seat, hands[at(seat)], played, {leader, false}, exchanges);
    }

    [[nodiscard]] bool allowed(const Hands& deal) const {
        for (int s = 1; s <= 3; ++s) {
            for (std::size_t start = 0; start < played.size(); start += 3) {
                const int led = played[start].cardValue.suit;
                for (std::size_t i = start + 1; i < std::min(start + 3, played.size()); ++i) {
                    const bool showedVoid =
                        played[i].playerID == s && played[i].cardValue.suit != led;
                    const auto& h = deal[at(s)];
                    if (showedVoid && std::any_of(h.begin(), h.end(),
                                                  [led](CardValue c) { return c.suit == led; })) {
                        return false;
                    }
                }
            }
        }
        for (const ExchangeFact& e : exchanges) {
            const auto& taker = deal[at(e.giver)];
            const bool gone = std::any_of(played.begin(), played.end(),
                                          [&](const Move& m) { return m.cardValue == e.given; });
            if (!gone && std::find(taker.begin(), taker.end(), e.given) == taker.end()) {
                return false;
            }
        }
        return true;
    }

    // Every end over every deal of the unseen cards the seat's knowledge allows.
    [[nodiscard]] std::set<Outcome> bruteForce() const {
        const int a = TableState::nextPlayer(seat);
        const int b = TableState::nextPlayer(a);
        std::vector<CardValue> unseen = hands[at(a)];
        unseen.insert(unseen.end(), hands[at(b)].begin(), hands[at(b)].end());
        const std::size_t forA = hands[at(a)].size();
        std::set<Outcome> ends;
        for (unsigned mask = 0; mask < (1U << unseen.size()); ++mask) {
            if (static_cast<std::size_t>(__builtin_popcount(mask)) != forA) {
                continue;
            }
            Hands deal;
            deal[at(seat)] = hands[at(seat)];
            for (std::size_t i = 0; i < unseen.size(); ++i) {
                deal[at((mask >> i & 1) != 0 ? a : b)].push_back(unseen[i]);
            }
            if (!allowed(deal)) {
                continue;
            }
            const std::size_t open = played.size() % 3;
            std::vector<Move> trick(played.end() - static_cast<std::ptrdiff_t>(open), played.end());
            const int toMove =
                trick.empty() ? view().toMove() : TableState::nextPlayer(trick.back().playerID);
            everyEnd(deal, trick, toMove, trump, {}, ends);
        }
        return ends;
    }
};

// A deal played at random to `left` tricks from the end (and a few cards into the next trick),
// with an exchange of one card between the seat and the next one now and then.
Ending randomEnding(std::uint64_t seed, int left) {
    SeededRandom random{seed};
    Ending e;
    e.sevensHigh = random.range(0, 2) == 1;
    e.trump = random.range(1, 5);
    e.leader = random.range(1, 4);
    e.seat = random.range(1, 4);
    Deck deck(e.sevensHigh, random);
    for (int k = 0; k < Deck::kCardCount; ++k) {
        e.hands[static_cast<std::size_t>(k % 3)].push_back(deck.dealCardValue());
    }
    if (random.range(0, 2) == 1) {
        const int giver = TableState::nextPlayer(e.seat);
        auto& mine = e.hands[at(e.seat)];
        auto& theirs = e.hands[at(giver)];
        const CardValue pulled = theirs[static_cast<std::size_t>(random.range(0, 10))];
        const CardValue given = mine[static_cast<std::size_t>(random.range(0, 10))];
        std::replace(theirs.begin(), theirs.end(), pulled, given);
        std::replace(mine.begin(), mine.end(), given, pulled);
        e.exchanges.push_back({e.seat, giver, pulled, given});
    }
    const int cards = (TableState::kTricksPerRound - left) * 3 + random.range(0, 3);
    std::vector<Move> trick;
    int toMove = e.leader;
    for (int k = 0; k < cards; ++k) {
        auto& hand = e.hands[at(toMove)];
        const std::vector<CardValue> legal = TrickRules::legalMoves(hand, trick);
        const CardValue card =
            legal[static_cast<std::size_t>(random.range(0, static_cast<int>(legal.size())))];
        hand.erase(std::find(hand.begin(), hand.end(), card));
        trick.emplace_back(card, toMove);
        e.played.emplace_back(card, toMove);
        toMove = TableState::nextPlayer(toMove);
        if (trick.size() == 3) {
            toMove = TrickRules::winner(trick, e.trump);
            trick.clear();
        }
    }
    return e;
}

TEST(ClaimProof, AgreesWithEveryDealAndEveryLineOfSmallEndings) {
    struct Tally {
        int claimed = 0;
        int open = 0;
        int claimedOnKnowledge = 0;  // without the voids and exchanges it would not hold
    };
    std::array<Tally, 4> byLeft{};
    for (int left = 1; left <= 3; ++left) {
        for (std::uint64_t seed = 1; seed <= 150; ++seed) {
            const Ending e = randomEnding(seed * 7919 + static_cast<std::uint64_t>(left), left);
            const SeatView view = e.view();
            const std::set<Outcome> ends = e.bruteForce();
            ASSERT_FALSE(ends.empty()) << "seed " << seed;
            ClaimProof proof;
            const auto claim = proof.rest(view);
            Tally& t = byLeft[static_cast<std::size_t>(left)];
            if (ends.size() == 1) {
                ASSERT_TRUE(claim.has_value()) << "left " << left << " seed " << seed;
                EXPECT_EQ(*claim, *ends.begin()) << "left " << left << " seed " << seed;
                ++t.claimed;
                // The same record without its voids and exchanges: more deals to prove over.
                SeatView forgetful = view;
                forgetful.voids = {};
                forgetful.exchanges.clear();
                t.claimedOnKnowledge += ClaimProof().rest(forgetful).has_value() ? 0 : 1;
            } else {
                EXPECT_FALSE(claim.has_value()) << "left " << left << " seed " << seed;
                ++t.open;
            }
        }
    }
    for (int left = 1; left <= 3; ++left) {
        const Tally& t = byLeft[static_cast<std::size_t>(left)];
        // Both answers turn up often, and some claims hold only by what the seat has seen.
        EXPECT_GT(t.claimed, 10) << left << " tricks left";
        EXPECT_GT(t.open, 10) << left << " tricks left";
        EXPECT_GT(t.claimedOnKnowledge, 5) << left << " tricks left";
    }
}

// Endings set by hand, each with the seat's record and what a claim must say.
struct HandEnding {
    const char* name;
    int trump;
    std::vector<Move> played;  // the round so far; the first trick led by seat 1
    std::vector<CardValue> hand;
    std::optional<Outcome> claim;
};

// The first 21 cards of a round in which every seat followed suit and seat 3 took every trick
// with the highest card: no void is known.
std::vector<Move> sevenQuietTricks() {
    std::vector<Move> m;
    const std::array<std::array<CardValue, 3>, 7> tricks{{
        {{{C, 8}, {C, 9}, {C, 10}}},
        {{{C, 11}, {C, 12}, {C, 13}}},
        {{{D, 8}, {D, 9}, {D, 10}}},
        {{{D, 11}, {D, 12}, {D, 13}}},
        {{{H, 8}, {H, 9}, {H, 10}}},
        {{{H, 11}, {H, 12}, {H, 13}}},
        {{{S, 8}, {S, 9}, {S, 10}}},
    }};
    for (std::size_t k = 0; k < tricks.size(); ++k) {
        const auto& t = tricks[k];
        if (k == 0) {
            m.insert(m.end(), {Move(t[0], 1), Move(t[1], 2), Move(t[2], 3)});
        } else {
            m.insert(m.end(), {Move(t[2], 3), Move(t[0], 1), Move(t[1], 2)});
        }
    }
    return m;
}

TEST(ClaimProof, HandSetEndings) {
    // Left after the quiet tricks: C14 D14 H14 H16(seven) S11 S12 S13 S14 S15(seven).
    const std::vector<Move> quiet = sevenQuietTricks();
    const std::vector<HandEnding> endings{
        {"the top cards of every suit left take every trick",
         S,
         quiet,
         {{S, 15}, {H, 16}, {S, 14}},
         Outcome{0, 0, 3}},
        {"the seat's Spades are beaten, but which seat beats them lies with the deal",
         C,
         quiet,
         {{S, 13}, {S, 12}, {S, 11}},
         std::nullopt},
        {"the top trump and both high sevens, led in any order",
         H,
         quiet,
         {{H, 14}, {S, 15}, {H, 16}},
         Outcome{0, 0, 3}},
    };
    for (const HandEnding& h : endings) {
        Ending e;
        e.trump = h.trump;
        e.seat = 3;
        e.played = h.played;
        e.hands[2] = h.hand;
        const SeatView view = e.view();
        ClaimProof proof;
        EXPECT_EQ(proof.rest(view), h.claim) << h.name;
    }
}

TEST(ClaimProof, AProofPastItsLimitClaimsNothing) {
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        const Ending e = randomEnding(seed, 3);
        ClaimProof full;
        if (!full.rest(e.view())) {
            continue;
        }
        ASSERT_GT(full.nodes(), 3) << seed;
        ClaimProof cut(full.nodes() - 1);
        EXPECT_FALSE(cut.rest(e.view()).has_value()) << seed;
        ClaimProof exact(full.nodes());
        EXPECT_EQ(exact.rest(e.view()), full.rest(e.view())) << seed;
        return;
    }
    FAIL() << "no ending with a claim among the seeds";
}

TEST(ClaimProof, ARecordThatAllowsNoDealClaimsNothing) {
    Ending e;
    e.trump = C;
    e.played = sevenQuietTricks();
    // One card short of the three the seat must hold.
    e.hands[2] = {{S, 15}, {H, 16}};
    ClaimProof proof;
    EXPECT_FALSE(proof.rest(e.view()).has_value());
}

}  // namespace
}  // namespace th
