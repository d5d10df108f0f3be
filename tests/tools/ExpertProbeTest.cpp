// The probe's expertPlay op: the Expert's card for a record, the same for a seed, and every
// record that cannot be named in one line.
#include "tools/rules/ProbeLine.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

namespace th {
namespace {

using Json = nlohmann::json;

// Seat 3 named Hearts and leads the first trick.
Json freshRound() {
    return Json::parse(R"({"op":"expertPlay","seat":3,"trump":3,"sevensHigh":false,
        "targets":[2,3,5],"selector":3,"deferred":false,
        "hand":[[3,14],[3,13],[3,9],[1,14],[1,8],[2,12],[2,9],[4,13],[4,10],[4,8]],
        "tricks":[],"seed":5,"samples":3})");
}

// The same round one trick later. The Ace of Clubs has left the hand, so nine cards remain, which
// is the count a record with one finished trick must show.
Json afterOneTrick() {
    Json r = freshRound();
    r["hand"] = Json::parse("[[3,14],[3,13],[3,9],[1,8],[2,12],[2,9],[4,13],[4,10],[4,8]]");
    // The Ace of Clubs took the first trick, seat 1 showing no Club: seat 3 leads again.
    r["tricks"] = Json::parse("[[[3,[1,14]],[1,[2,8]],[2,[1,9]]]]");
    return r;
}

// Sends a request built as JSON through the text interface, so these tests cover the probe's
// parsing as well.
Json answer(const Json& request) {
    return Json::parse(answerLine(request.dump()));
}

TEST(ExpertProbe, PlaysALegalCardOfTheHandAndTheSameOneForTheSameSeed) {
    for (const Json& request : {freshRound(), afterOneTrick()}) {
        const Json first = answer(request);
        // Stops before the reads below, which need the fields of a successful answer.
        ASSERT_TRUE(first.contains("card")) << first.dump();
        // Asks a second time with the same seed and compares the whole answer, so the payout has
        // to repeat as well as the card.
        EXPECT_EQ(first, answer(request));
        EXPECT_EQ(first["samples"], 3);
        bool held = false;
        // The chosen card has to be one of those in the request's hand. Both records have seat 3
        // leading, so no suit has to be followed.
        for (const Json& c : request["hand"]) {
            held = held || c == first["card"];
        }
        EXPECT_TRUE(held) << first.dump();
        EXPECT_GE(first["payout"].get<double>(), 0.0);
        EXPECT_LE(first["payout"].get<double>(), 3.0);
    }
}

TEST(ExpertProbe, FollowsTheLedSuitWhenItHoldsIt) {
    Json r = afterOneTrick();
    // Adds an open trick: seat 3 leads the Eight of Spades and seat 1 plays the Ace, which makes
    // seat 2 the next to move.
    r["tricks"].push_back(Json::parse("[[3,[4,8]],[1,[4,14]]]"));
    r["seat"] = 2;
    // Seat 2 has played to one trick only, so it still holds nine cards, and none of them may be a
    // card already played. It has two Spades, the Queen and the Nine, and either is accepted.
    r["hand"] = Json::parse("[[4,12],[4,9],[1,10],[1,11],[2,10],[2,11],[3,8],[3,10],[3,11]]");
    const Json a = answer(r);
    ASSERT_TRUE(a.contains("card")) << a.dump();
    EXPECT_EQ(a["card"][0], 4);
}

TEST(ExpertProbe, SetsTheExpertUpAsTheTableDoesForTheSeatsPlayers) {
    // Seat 3 asks as the Hint does among the table's default, Classic, opponents.
    for (const Json& request : {freshRound(), afterOneTrick()}) {
        Json told = request;
        told["players"] = "classic,classic,expert";
        // Leaving players out must give the same answer as naming two classic opponents and an
        // expert in seat 3.
        EXPECT_EQ(answer(request), answer(told)) << request.dump();
        Json amongExperts = request;
        amongExperts["players"] = "expert,expert,expert";
        // Only a card is asked for here, since other opponents may change which card is chosen or
        // what it is expected to pay.
        EXPECT_TRUE(answer(amongExperts).contains("card")) << answer(amongExperts).dump();
    }
}

// One way to spoil the record: the field to replace, its new value as JSON text and the full error
// expected.
struct BadRecord {
    const char* what;
    const char* field;
    const char* value;
    const char* error;
};

void PrintTo(const BadRecord& b, std::ostream* os) {
    *os << b.what;
}

class ExpertProbeRefuses : public ::testing::TestWithParam<BadRecord> {};

TEST_P(ExpertProbeRefuses, NamesWhatIsWrong) {
    Json r = afterOneTrick();
    // Replaces a field of the valid record, or adds it where the record has none, as with players
    // and exchanges. The value is parsed as JSON, so a text value needs its own inner quotes.
    r[GetParam().field] = Json::parse(GetParam().value);
    EXPECT_EQ(answer(r), Json({{"error", GetParam().error}}));
}

// The expected messages follow from the base record. Seat 3 won the first trick, so seat 1 is not
// next to move. One of ten tricks is over, so a hand holds 9 cards. Seat 1 answered a Club lead
// with a Diamond, so its later Ten of Clubs contradicts the record. Targets of 2, 3 and 4 make 9
// instead of 10.
INSTANTIATE_TEST_SUITE_P(
    Records, ExpertProbeRefuses,
    ::testing::Values(
        BadRecord{"not the seat to move", "seat", "1", "seat 1 is not the seat to move"},
        BadRecord{"a hand of the wrong size", "hand", "[[3,14]]", "hand: 9 cards expected, got 1"},
        BadRecord{"a trick led by the wrong seat", "tricks", "[[[1,[1,14]],[2,[2,8]],[3,[1,9]]]]",
                  "tricks: trick 1 must be led by seat 3"},
        BadRecord{"a suit played after showing none", "tricks",
                  "[[[3,[1,13]],[1,[2,8]],[2,[1,9]]],[[3,[1,12]],[1,[1,10]]]]",
                  "tricks: seat 1 plays [1,10] after showing it holds none"},
        BadRecord{"an open trick before the last", "tricks", "[[[3,[1,13]]],[]]",
                  "tricks: every trick but the last must hold 3 moves"},
        BadRecord{"a high seven under low sevens", "hand",
                  "[[3,16],[3,13],[3,9],[1,8],[2,12],[2,9],[4,13],[4,10],[4,8]]",
                  "[3,16] does not exist with sevens low"},
        BadRecord{"a card played and held", "hand",
                  "[[1,14],[3,13],[3,9],[1,8],[2,12],[2,9],[4,13],[4,10],[4,8]]",
                  "card held twice: [1,14]"},
        BadRecord{"targets not adding up", "targets", "[2,3,4]", "targets must add up to 10"},
        BadRecord{"too many samples", "samples", "201", "samples out of range: 201"},
        BadRecord{"two seats' players", "players", "\"classic,expert\"",
                  "players must name each seat classic or expert, as classic,classic,expert"},
        BadRecord{"players not a text", "players", "[false,false,true]",
                  "players must name each seat classic or expert, as classic,classic,expert"},
        BadRecord{"the asking seat played by the rules", "players", "\"expert,expert,classic\"",
                  "players: seat 3 must be the expert's"},
        BadRecord{"no deal fits", "exchanges", "[[1,3,[1,12],[2,13]]]",
                  "record: no deal of the unseen cards fits it"}));

}  // namespace
}  // namespace th
