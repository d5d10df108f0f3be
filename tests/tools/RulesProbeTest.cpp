// The rules probe: every op answered from the real rules, every bad line named and survived.
#include "tools/rules/RulesProbe.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

namespace th {
namespace {

// Sends single JSON request lines to RulesProbe::handleLine and checks the one answer each
// returns. Good requests are compared as exact text, while the deck listing and the errors are
// parsed first and checked by field. Cards are written [suit, rank] and moves in a trick [seat,
// card]. Each request carries all the hands and tricks it needs, so the rows do not depend on each
// other or on their order.
struct Exchange {
    const char* request;
    const char* answer;
};

// GoogleTest finds this overload by the argument's type and prints the request for a failing row;
// without it the struct would appear as raw bytes.
void PrintTo(const Exchange& e, std::ostream* os) {
    *os << e.request;
}

class ProbeAnswers : public ::testing::TestWithParam<Exchange> {};

TEST_P(ProbeAnswers, AnswersFromTheRules) {
    // The comparison is on the whole string, so the order of keys and the lack of spaces are part
    // of what is checked.
    EXPECT_EQ(RulesProbe::handleLine(GetParam().request), GetParam().answer);
}

// In the first row [4,15] beats two trumps. The two chooseTrumpSuit hands differ only in [2,10]
// against [2,8], yet give 2 and 5, so the number of cards in a suit is not all that counts. In the
// first botPlay row the cards left outside the hand are [1,12] and [3,14], so suits 2 and 4 are
// noted for seats 1 and 3; noCards is indexed by seat minus one. An empty hand answers [0,0]. For
// legalMoves, a hand without the led suit may play anything.
INSTANTIATE_TEST_SUITE_P(
    Ops, ProbeAnswers,
    ::testing::Values(
        Exchange{R"({"op":"trickWinner","trump":1,"trick":[[3,[4,15]],[1,[1,14]],[2,[1,13]]]})",
                 R"({"winner":3})"},
        Exchange{R"({"op":"trickWinner","trump":2,"trick":[[1,[1,9]],[2,[3,14]],[3,[1,10]]]})",
                 R"({"winner":3})"},
        Exchange{R"({"op":"chooseTrumpSuit","hand":[[1,8],[2,9],[2,10],[3,10],[4,11]]})",
                 R"({"suit":2})"},
        Exchange{R"({"op":"chooseTrumpSuit","hand":[[1,8],[2,8],[2,9],[3,10],[4,11]]})",
                 R"({"suit":5})"},
        Exchange{
            R"({"op":"chooseTrumpSuitFromTwo","hand":[[1,8],[1,9],[2,9],[3,11],[4,10]],"cards":[[1,14],[3,14]]})",
            R"({"suit":1})"},
        Exchange{
            R"({"op":"chooseTrumpSuitFromTwo","hand":[[1,8],[1,9],[2,9],[3,11],[4,10]],"cards":[[4,12],[2,13]]})",
            R"({"suit":2})"},
        Exchange{
            R"({"op":"botPlay","seat":2,"trump":3,"hand":[[1,14],[1,8],[2,9]],"trick":[[1,[1,10]]],"remaining":[[1,14],[1,8],[2,9],[1,12],[3,14]],"noCards":[[],[],[]]})",
            R"({"card":[1,14],"noCards":[[2,4],[],[2,4]]})"},
        Exchange{
            R"({"op":"botPlay","seat":1,"trump":3,"hand":[],"trick":[],"remaining":[[1,8]],"noCards":[[],[],[]]})",
            R"({"card":[0,0],"noCards":[[],[],[]]})"},
        Exchange{R"({"op":"legalMoves","hand":[[1,8],[2,9],[1,12]],"trick":[[2,[1,10]]]})",
                 R"({"cards":[[1,8],[1,12]]})"},
        Exchange{R"({"op":"legalMoves","hand":[[1,8],[2,9]],"trick":[[2,[4,10]],[3,[4,11]]]})",
                 R"({"cards":[[1,8],[2,9]]})"}));

TEST(ProbeDeck, ListsTheThirtyCardsInBuildOrder) {
    const auto low =
        nlohmann::json::parse(RulesProbe::handleLine(R"({"op":"deck","sevensHigh":false})"));
    const auto high =
        nlohmann::json::parse(RulesProbe::handleLine(R"({"op":"deck","sevensHigh":true})"));
    // This must stop the test on failure, because indexing a const JSON array past its end is not
    // checked.
    ASSERT_EQ(low["cards"].size(), 30u);
    EXPECT_EQ(low["cards"][0], nlohmann::json::parse("[1,8]"));
    // Suits 1 and 2 have seven cards each, so suit 3 starts at index 14; its eight cards put the
    // start of suit 4 at 22. High sevens change rank, to 16 and 15, but keep these places.
    EXPECT_EQ(low["cards"][14], nlohmann::json::parse("[3,7]"));
    EXPECT_EQ(high["cards"][14], nlohmann::json::parse("[3,16]"));
    EXPECT_EQ(high["cards"][22], nlohmann::json::parse("[4,15]"));
}

struct BadLine {
    const char* request;
    const char* error;
};

void PrintTo(const BadLine& b, std::ostream* os) {
    *os << b.request;
}

class ProbeErrors : public ::testing::TestWithParam<BadLine> {};

TEST_P(ProbeErrors, NameWhatIsWrong) {
    const auto answer = nlohmann::json::parse(RulesProbe::handleLine(GetParam().request));
    // The key must be known to exist before the const lookup below, which does not handle a
    // missing one.
    ASSERT_TRUE(answer.contains("error")) << answer.dump();
    // An error answer carries the error alone, with no partial result beside it.
    EXPECT_EQ(answer.size(), 1u);
    EXPECT_EQ(answer["error"].get<std::string>(), GetParam().error);
}

// Some rows hold two faults and so fix which is reported: trump 6 is named before the empty trick,
// and seat 4 before the missing moves. Turns run 1, 2, 3 and round again, so seat 3 cannot follow
// seat 1. A seven is refused in suit 2 but accepted in suits 3 and 4, where mixing rank 7 with
// rank 15 is the error. A card may not appear twice across hand and cards either. In botPlay,
// remaining must include the hand and leave out what lies on the table.
INSTANTIATE_TEST_SUITE_P(
    Lines, ProbeErrors,
    ::testing::Values(
        BadLine{"not json", "malformed JSON"}, BadLine{"", "malformed JSON"},
        BadLine{"[1,2]", "a request must be a JSON object"},
        BadLine{R"({"trump":1})", "missing field: op"},
        BadLine{R"({"op":7})", "op must be a string"},
        BadLine{R"({"op":"fly"})", "unknown op: fly"},
        BadLine{R"({"op":"trickWinner","trump":1,"trick":[[1,[1,9]],[2,[1,10]]]})",
                "trick: 3 moves expected, got 2"},
        BadLine{R"({"op":"trickWinner","trump":1,"trick":[[1,[1,9]],[2,[1,9]],[3,[1,10]]]})",
                "card held twice: [1,9]"},
        BadLine{R"({"op":"trickWinner","trump":6,"trick":[]})", "trump out of range: 6"},
        BadLine{R"({"op":"trickWinner","trump":1,"trick":[[1,[1,9]],[3,[1,10]],[2,[1,11]]]})",
                "trick: seat 3 plays out of turn"},
        BadLine{R"({"op":"trickWinner","trump":1,"trick":[[4,[1,9]]]})",
                "trick: seat out of range: 4"},
        BadLine{R"({"op":"chooseTrumpSuit","hand":[[1,8],[2,9],[2,10],[3,10]]})",
                "hand: 5 cards expected, got 4"},
        BadLine{R"({"op":"chooseTrumpSuit","hand":[[1,8],[2,7],[2,10],[3,10],[4,9]]})",
                "hand: rank out of range: [2,7]"},
        BadLine{R"({"op":"chooseTrumpSuit","hand":[[0,8],[2,9],[2,10],[3,10],[4,9]]})",
                "hand: suit out of range: [0,8]"},
        BadLine{R"({"op":"chooseTrumpSuit","hand":["x",[2,9],[2,10],[3,10],[4,9]]})",
                "hand: a card must be [suit, rank]"},
        BadLine{R"({"op":"chooseTrumpSuit","hand":[[1,8],[1,8],[2,10],[3,10],[4,9]]})",
                "card held twice: [1,8]"},
        BadLine{R"({"op":"chooseTrumpSuit","hand":[[3,7],[4,15],[2,10],[3,10],[4,9]]})",
                "low and high sevens in the same game"},
        BadLine{
            R"({"op":"chooseTrumpSuitFromTwo","hand":[[1,8],[1,9],[2,9],[3,11],[4,10]],"cards":[[1,8],[3,14]]})",
            "card held twice: [1,8]"},
        BadLine{
            R"({"op":"botPlay","seat":1,"trump":3,"hand":[[1,8]],"trick":[[1,[2,9]]],"remaining":[[1,8]],"noCards":[[],[],[]]})",
            "seat 1 is not the seat to move"},
        BadLine{
            R"({"op":"botPlay","seat":1,"trump":3,"hand":[[1,8]],"trick":[],"remaining":[[1,9]],"noCards":[[],[],[]]})",
            "hand: [1,8] is held but not in remaining"},
        BadLine{
            R"({"op":"botPlay","seat":2,"trump":3,"hand":[[1,8]],"trick":[[1,[2,9]]],"remaining":[[1,8],[2,9]],"noCards":[[],[],[]]})",
            "trick: [2,9] is played but in remaining"},
        BadLine{
            R"({"op":"botPlay","seat":1,"trump":3,"hand":[[1,8]],"trick":[],"remaining":[[1,8]]})",
            "missing field: noCards"},
        BadLine{
            R"({"op":"botPlay","seat":1,"trump":3,"hand":[[1,8]],"trick":[],"remaining":[[1,8]],"noCards":[[],[9],[]]})",
            "noCards: suit out of range: 9"},
        BadLine{R"({"op":"legalMoves","hand":[[1,8]],"trick":[[1,[2,9]],[2,[2,10]],[3,[2,11]]]})",
                "trick: already complete, at most 2 cards may be on the table"},
        BadLine{R"({"op":"deck","sevensHigh":"yes"})", "sevensHigh must be true or false"}));

}  // namespace
}  // namespace th
