// The round record's text and its checks: a round that can be played on comes back whole, and
// anything damaged or inconsistent is refused with a reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cards/Deck.h"
#include "table/SavedRound.h"

namespace th {
namespace {

using Phase = SavedRound::Phase;

// Trick 2 of a round with no carries: seat 1 led a trick that seat 3 took, seat 3 now leads
// and has played, seat 1 is to move.
SavedRound midRound() {
    SavedRound r;
    r.phase = Phase::Play;
    r.bet = 500;
    r.rounds = 3;
    r.targets = {5, 3, 2};
    // One list per seat with one entry per finished round. One entry each means that round 2 is
    // being played, which roundOfGame repeats further down.
    r.scores = {{{1}, {-1}, {0}}};
    r.pastTargets = {{{2}, {5}, {3}}};
    r.sevensHigh = true;
    r.trump = 3;
    r.tip = 100;
    const std::vector<CardValue> deck = Deck::buildOrder(true);
    for (std::size_t i = 0; i < deck.size(); ++i) {
        // Cards go round the seats in turn: cards 0, 3 and 6 go to seat 1, cards 1, 4 and 7 to
        // seat 2.
        r.hands.at(i % 3).push_back(deck[i]);
    }
    // The first trick, one card from each hand.
    for (int seat = 1; seat <= 3; ++seat) {
        // Seats count from 1 and the hands from 0, hence the minus one here and wherever a seat
        // picks a hand.
        auto& hand = r.hands.at(static_cast<std::size_t>(seat - 1));
        r.lastTrick.push_back({hand.back(), seat});
        hand.pop_back();
    }
    // The winner of the last trick leads the next one, so the trick under way has to start with
    // seat 3 and the turn then passes to seat 1.
    r.lastWinner = 3;
    // One trick in seat 3's pile and, with no carries, the same number in counts. The two have to
    // agree or fault() objects.
    r.piles = {0, 0, 1};
    r.counts = {0, 0, 1};
    r.history.dealNumber = 424242;
    r.history.trumpChooser = 1;
    // Leader, the three cards, then the winner. The review needs an entry for the finished trick;
    // a record with this list cleared is refused.
    r.history.tricks.push_back(
        {1, {r.lastTrick[0].cardValue, r.lastTrick[1].cardValue, r.lastTrick[2].cardValue}, 3});
    r.trick.push_back({r.hands[2].back(), 3});
    r.hands[2].pop_back();
    r.toMove = 1;
    // Has to run after both the first trick and seat 3's lead have left the hands. Run earlier, it
    // would list played cards as still unplayed, and the record would contradict itself.
    for (const auto& hand : r.hands) {
        for (CardValue c : hand) {
            r.remaining.at(static_cast<std::size_t>(c.suit - 1)).push_back(c.rank);
        }
    }
    r.voids = {{{}, {2}, {}}};
    r.opponentNames = {"Mira", "Tobi"};
    r.opponentFaces = {5, 9};
    // The second number is how many draws have been made, which must not exceed
    // SeededRandom::kMaxDraws.
    r.random = RandomPosition{77, 1234};
    // What the text does not carry but says by the rest of the record.
    r.history.sevensAreHigh = r.sevensHigh;
    // fromText has to work these fields out again, so they are set here to what it should arrive
    // at; left at their defaults they would break the equality check of the round trip.
    r.history.targets = r.targets;
    r.history.roundOfGame = 2;
    r.history.rounds = r.rounds;
    r.history.trumpSuit = r.trump;
    return r;
}

// The fault() check comes first because the damage tests build on this same record: it has to be
// sound before one edit can be blamed for a refusal.
TEST(SavedRoundTest, ARoundInPlayComesBackFromItsTextWhole) {
    const SavedRound r = midRound();
    ASSERT_EQ(r.fault(), "");
    std::string why;
    const std::optional<SavedRound> back = SavedRound::fromText(r.toText(), &why);
    ASSERT_TRUE(back.has_value()) << why;
    // Compares the records as a whole, but a field that midRound leaves at its default could get
    // lost in the text without showing here.
    EXPECT_EQ(*back, r);
}

// The text is written by hand for speed; it must be the JSON a parser prints back unchanged
// (compact, keys sorted), whatever the record holds.
TEST(SavedRoundTest, TheTextIsCompactJsonWithItsKeysInOrder) {
    std::vector<std::pair<const char*, SavedRound>> records;
    records.emplace_back("mid-round", midRound());
    SavedRound exchange = midRound();
    // The records in this test are only written and parsed, not checked with fault(), so this one
    // may be in the exchange phase and still hold a trick under way.
    exchange.phase = Phase::Exchange;
    exchange.stepsDone = 1;
    exchange.carries = {-2, 0, 2};
    exchange.history.exchanges.push_back({3, 1, 2, {{1, 14}, {2, 9}}, {{4, 7}}});
    exchange.history.exchanges.push_back({2, 1, 1, {}, {}});
    exchange.history.naming = RoundRecord::Naming::ChosenFromTwo;
    exchange.history.decidingCards = {CardValue{1, 8}, CardValue{3, 12}};
    exchange.scores = {{{-3, 4}, {0, -1}, {2, 2}}};
    records.emplace_back("exchange", exchange);
    SavedRound staked;
    staked.opponentNames = {"", ""};
    records.emplace_back("staked, nothing dealt, no random position", staked);
    SavedRound extremes = midRound();
    // The lowest int tests the sign and the last digit, and 18446744073709551615 would lose digits
    // if it passed through a double.
    extremes.bet = std::numeric_limits<int>::min();
    extremes.history.dealNumber = std::numeric_limits<std::uint64_t>::max();
    extremes.random = RandomPosition{std::numeric_limits<std::uint64_t>::max(), 0};
    records.emplace_back("extreme numbers", extremes);
    SavedRound named = midRound();
    // Quotes, a backslash, a tab, a line break, a control character and UTF-8 bytes. The space
    // after \x01 is needed: F is a hex digit, so without it the escape would swallow the F of the
    // name.
    named.opponentNames = {"Zo\u00eb \"Ace\" O'Neil\\",
                           "tab\there\nnew line \x01 Fran\xc3\xa7oise"};
    // Has to stay the last record, since the check after the loop reads records.back().
    records.emplace_back("names to escape", named);
    for (const auto& [what, record] : records) {
        const std::string text = record.toText();
        // The parser keeps its keys sorted and dump() writes no spaces, so equal strings show at
        // once that the text is valid, compact, in key order and escaped the way the library does
        // it.
        EXPECT_EQ(nlohmann::json::parse(text).dump(), text) << what;
    }
    // The names to escape come back as they were.
    const std::optional<SavedRound> back = SavedRound::fromText(records.back().second.toText());
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->opponentNames, named.opponentNames);
}

// One edit that spoils an otherwise sound record, with the words that name it when a check fails.
struct Damage {
    const char* what;
    std::function<void(SavedRound&)> apply;
};

TEST(SavedRoundTest, AnInconsistentRoundIsRefusedWithAReason) {
    const std::vector<Damage> damages = {
        {"a card twice", [](SavedRound& r) { r.hands[0][0] = r.hands[1][0]; }},
        {"a card of no deck",
         [](SavedRound& r) {
             r.hands[0][0] = {5, 9};
         }},
        {"a card missing", [](SavedRound& r) { r.hands[0].pop_back(); }},
        {"a hand too big",
         [](SavedRound& r) {
             // The card is moved, not added, so the deck stays complete and only the sizes of the
             // hands are wrong.
             r.hands[0].push_back(r.hands[1].back());
             r.hands[1].pop_back();
         }},
        {"unplayed cards not held", [](SavedRound& r) { r.remaining[0].push_back(99); }},
        {"a turn out of order", [](SavedRound& r) { r.toMove = 2; }},
        {"nobody to move in a trick under way", [](SavedRound& r) { r.toMove = -1; }},
        {"a trick out of turn", [](SavedRound& r) { r.trick[0].playerID = 2; }},
        {"no trump", [](SavedRound& r) { r.trump = 0; }},
        {"a tricks count the piles do not give",
         [](SavedRound& r) {
             // Two tricks counted while the piles hold one.
             r.counts = {1, 0, 1};
         }},
        {"targets other than 5, 3, 2",
         [](SavedRound& r) {
             r.targets = {5, 5, 2};
         }},
        {"no stake", [](SavedRound& r) { r.bet = 0; }},
        {"a finished game", [](SavedRound& r) { r.rounds = 1; }},
        {"scores of uneven length", [](SavedRound& r) { r.scores[1].push_back(2); }},
        {"a score out of range", [](SavedRound& r) { r.scores[0][0] = 500; }},
        {"a last trick of two cards", [](SavedRound& r) { r.lastTrick.pop_back(); }},
        {"a trick missing from the review", [](SavedRound& r) { r.history.tricks.clear(); }},
        {"an exchange the round never had",
         [](SavedRound& r) {
             r.history.exchanges.push_back({1, 2, 1, {}, {}});
         }},
        {"a review card of no deck",
         [](SavedRound& r) {
             r.history.tricks[0].cards[1] = {0, 3};
         }},
        {"an opponent's face out of range", [](SavedRound& r) { r.opponentFaces[0] = -1; }},
        {"an opponent's name too long",
         [](SavedRound& r) { r.opponentNames[1] = std::string(500, 'x'); }},
        {"dice wound too far",
         [](SavedRound& r) {
             // One draw past the limit, so the check is tried right at its edge.
             r.random = RandomPosition{1, SeededRandom::kMaxDraws + 1};
         }},
        {"an exchange step in play", [](SavedRound& r) { r.phase = Phase::Exchange; }},
    };
    // Each damage is tried twice, on the record itself and after a trip through its text. That
    // needs toText to write an inconsistent record too, leaving the refusal to fromText.
    for (const Damage& d : damages) {
        SavedRound r = midRound();
        d.apply(r);
        EXPECT_NE(r.fault(), "") << d.what;
        std::string why;
        EXPECT_FALSE(SavedRound::fromText(r.toText(), &why).has_value()) << d.what;
        EXPECT_FALSE(why.empty()) << d.what;
    }
}

// Seat 3's card already lies in the trick, so adding one each from seats 1 and 2 makes it
// complete.
TEST(SavedRoundTest, ACompleteTrickWaitingForItsSweepIsKeptWhoeverClosedIt) {
    SavedRound full = midRound();
    for (int seat = 1; seat <= 2; ++seat) {
        auto& hand = full.hands.at(static_cast<std::size_t>(seat - 1));
        const CardValue card = hand.back();
        full.trick.push_back({card, seat});
        hand.pop_back();
        auto& ranks = full.remaining.at(static_cast<std::size_t>(card.suit - 1));
        // The rank must leave the unplayed cards along with the hand, or the record would be
        // refused for that and not for its turn. It is sure to be found, as midRound filled this
        // list from the hands.
        ranks.erase(std::find(ranks.begin(), ranks.end(), card.rank));
    }
    // -1 is the player's card closing it; an opponent's closing card leaves its own seat.
    const std::vector<std::pair<int, bool>> turns = {{-1, true}, {1, true},  {2, true},
                                                     {3, true},  {0, false}, {4, false}};
    // Once the trick is complete, -1 and seats 1 to 3 are accepted, and 0 and 4 lie just outside.
    // With the trick still open, -1 is refused, as the damage list above shows.
    for (const auto& [toMove, kept] : turns) {
        SavedRound r = full;
        r.toMove = toMove;
        EXPECT_EQ(r.fault().empty(), kept) << "to move " << toMove << ": " << r.fault();
        EXPECT_EQ(SavedRound::fromText(r.toText()).has_value(), kept) << "to move " << toMove;
    }
}

TEST(SavedRoundTest, ADamagedTextIsRefusedWithAReason) {
    const std::string good = midRound().toText();
    // Swaps the first match only. The EXPECT points out a pattern that the text no longer
    // contains; an ASSERT would not compile here, because the lambda returns a value.
    const auto replaced = [&good](const std::string& from, const std::string& to) {
        std::string text = good;
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    };
    // Some rows leave a single check to catch them: 4294967796 is 2^32 + 500 and would wrap to the
    // valid stake 500 in 32 bits, and 100,000 leading spaces are legal JSON, so only a limit on
    // length refuses them.
    const std::vector<std::pair<const char*, std::string>> texts = {
        {"empty", ""},
        {"not JSON", "round in play"},
        {"cut short", good.substr(0, good.size() / 2)},
        {"a list, not a record", "[1,2,3]"},
        {"another version", replaced("\"v\":1", "\"v\":9")},
        {"a stake as text", replaced("\"bet\":500", "\"bet\":\"500\"")},
        {"a stake as a fraction", replaced("\"bet\":500", "\"bet\":500.5")},
        {"a stake past any int", replaced("\"bet\":500", "\"bet\":1e60")},
        {"a stake past int's top", replaced("\"bet\":500", "\"bet\":4294967796")},
        {"a negative deal number", replaced("\"deal\":", "\"deal\":-")},
        {"an unknown phase", replaced("\"play\"", "\"dancing\"")},
        {"a field missing", replaced("\"toMove\":1,", "")},
        {"hands for four seats", replaced("\"hands\":[[", "\"hands\":[[],[")},
        {"nested too deep", std::string(200, '[') + std::string(200, ']')},
        {"too long", std::string(100'000, ' ') + good},
    };
    // An empty result is not enough; the caller must also be given a reason, even for the empty
    // text.
    for (const auto& [what, text] : texts) {
        std::string why;
        EXPECT_FALSE(SavedRound::fromText(text, &why).has_value()) << what;
        EXPECT_FALSE(why.empty()) << what;
    }
}

}  // namespace
}  // namespace th
