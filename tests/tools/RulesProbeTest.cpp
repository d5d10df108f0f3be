// The rules probe: every op answered from the real rules, every bad line named and survived.
#include "tools/rules/ProbeLine.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "ProbeExchange.h"
#include "platform/QuotedText.h"

namespace th {
namespace {

using test::Exchange;

// Drives the probe's card operations through answerLine, one request line in and one answer line
// out, and tests readLine, which cuts a stream into such lines. Valid requests and malformed lines
// are compared with their exact answer text, so the order of keys counts. The tables of bad input
// also fix which problem is reported when a line could be faulted in several ways.
class ProbeAnswers : public ::testing::TestWithParam<Exchange> {};

TEST_P(ProbeAnswers, AnswersFromTheRules) {
    EXPECT_EQ(answerLine(GetParam().request), GetParam().answer);
}

// In the first row the high seven of Spades, rank 15, beats two trumps. In the second nobody plays
// a trump, so the Ten of the led suit wins over an Ace of another suit. In the botPlay row the
// unseen cards outside the bot's hand are [1,12] and [3,14], so neither other seat can hold suits
// 2 or 4, and both get [2,4] in noCards. The legalMoves rows show a hand that must follow suit and
// one that cannot, where every card is allowed.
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
        Exchange{R"({"op":"legalMoves","hand":[[1,8],[2,9],[1,12]],"trick":[[2,[1,10]]]})",
                 R"({"cards":[[1,8],[1,12]]})"},
        Exchange{R"({"op":"legalMoves","hand":[[1,8],[2,9]],"trick":[[2,[4,10]],[3,[4,11]]]})",
                 R"({"cards":[[1,8],[2,9]]})"}));

// Suits 1 and 2 have seven cards each, from 8 to 14, so index 14 is the first card of suit 3, its
// seven. Suits 3 and 4 have eight each, which puts the seven of suit 4 at index 22 and makes 30 in
// all. High sevens change their rank, 16 and 15, but keep their place in the order.
TEST(ProbeDeck, ListsTheThirtyCardsInBuildOrder) {
    const auto low = nlohmann::json::parse(answerLine(R"({"op":"deck","sevensHigh":false})"));
    const auto high = nlohmann::json::parse(answerLine(R"({"op":"deck","sevensHigh":true})"));
    ASSERT_EQ(low["cards"].size(), 30u);
    EXPECT_EQ(low["cards"][0], nlohmann::json::parse("[1,8]"));
    EXPECT_EQ(low["cards"][14], nlohmann::json::parse("[3,7]"));
    EXPECT_EQ(high["cards"][14], nlohmann::json::parse("[3,16]"));
    EXPECT_EQ(high["cards"][22], nlohmann::json::parse("[4,15]"));
}

struct BadLine {
    const char* request;
    const char* error;
};

// Prints the request line as the name of a failed case.
void PrintTo(const BadLine& b, std::ostream* os) {
    *os << b.request;
}

class ProbeErrors : public ::testing::TestWithParam<BadLine> {};

TEST_P(ProbeErrors, NameWhatIsWrong) {
    const auto answer = nlohmann::json::parse(answerLine(GetParam().request));
    ASSERT_TRUE(answer.contains("error")) << answer.dump();
    // The error must stand alone, with no partial result beside it.
    EXPECT_EQ(answer.size(), 1u);
    EXPECT_EQ(answer["error"].get<std::string>(), GetParam().error);
}

// Several rows fix the order of the checks. A trump of 6 is reported although the trick is empty
// too, and a seat of 4 is reported before the trick is found too short. For botPlay, remaining
// must include the bot's own hand but not the cards on the table, and the two rows with [1,8] and
// [2,9] break one half of that rule each. After a move by seat 1 the turn is seat 2's, so a
// request for seat 1 is refused.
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

// Malformed lines of every kind, each with the one answer line it gets.
struct MalformedLine {
    // Strings instead of character pointers, because many lines are built by the helpers below and
    // two contain NUL bytes, where a pointer's text would end.
    std::string what;
    std::string line;
    std::string answer;
};

void PrintTo(const MalformedLine& m, std::ostream* os) {
    *os << m.what;
}

// Opens and closes the given number of arrays: a depth of 2 gives [[]].
std::string nested(std::size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

// Only [1,8] is in remaining, so the other hands passed in also disagree with it. The expected
// errors show that the hand itself is checked first.
std::string botPlayWithHand(const std::string& hand) {
    return R"({"op":"botPlay","seat":1,"trump":3,"hand":)" + hand +
           R"(,"trick":[],"remaining":[[1,8]],"noCards":[[],[],[]]})";
}

// Inserts the number as raw text, so the tests can send digits that no 64-bit integer could hold.
// The trick is valid, which leaves trump as the only thing to refuse.
std::string withTrump(const std::string& trump) {
    return R"({"op":"trickWinner","trump":)" + trump +
           R"(,"trick":[[1,[1,9]],[2,[1,10]],[3,[1,11]]]})";
}

// Lets the JSON library write the expected line, for messages that are assembled from long
// repeated text.
std::string error(const std::string& message) {
    return nlohmann::json{{"error", message}}.dump();
}

class ProbeMalformedLines : public ::testing::TestWithParam<MalformedLine> {};

TEST_P(ProbeMalformedLines, GetOneExactErrorLine) {
    // Compares the whole line, so escaping and the cut of a long value are tested along with the
    // message.
    EXPECT_EQ(answerLine(GetParam().line), GetParam().answer);
}

// The row with junk passes a length of 36, 31 bytes of request and 5 after it, because a plain
// literal would stop at the NUL. The numbers near 18446744073709551616, which is 2 to the power
// 64, would turn into a valid suit 1 or seat 2 if cut to 64 bits, so they must be refused with
// their digits intact. The 32000 nested arrays take 64000 bytes, under the line limit, so depth is
// what refuses them. Sixteen levels are accepted on their own, but inside a request object they
// make seventeen.
INSTANTIATE_TEST_SUITE_P(
    Lines, ProbeMalformedLines,
    ::testing::Values(
        MalformedLine{"a bot asked to play from an empty hand", botPlayWithHand("[]"),
                      R"({"error":"hand: no card to play"})"},
        MalformedLine{"junk after a NUL byte",
                      std::string(R"({"op":"deck","sevensHigh":true})"
                                  "\0junk",
                                  36),
                      R"({"error":"the line holds a NUL byte"})"},
        MalformedLine{"a lone NUL byte", std::string(1, '\0'),
                      R"({"error":"the line holds a NUL byte"})"},
        MalformedLine{"the largest unsigned number", withTrump("18446744073709551615"),
                      R"({"error":"trump out of range: 18446744073709551615"})"},
        MalformedLine{"a negative number", withTrump("-1"),
                      R"({"error":"trump out of range: -1"})"},
        MalformedLine{"a number past 64 bits", withTrump("123456789012345678901234567890"),
                      R"({"error":"trump out of range: 123456789012345678901234567890"})"},
        MalformedLine{"a negative number past 64 bits", withTrump("-9223372036854775809"),
                      R"({"error":"trump out of range: -9223372036854775809"})"},
        MalformedLine{"a whole number written as a fraction", withTrump("1.0"),
                      R"({"error":"trump must be an integer"})"},
        MalformedLine{"an exponent", withTrump("1e0"), R"({"error":"trump must be an integer"})"},
        MalformedLine{"a number too large even for a fraction", withTrump("1e999"),
                      R"({"error":"number out of range: 1e999"})"},
        MalformedLine{"a number of a thousand digits", withTrump(std::string(1000, '7')),
                      error("number out of range: " + std::string(200, '7') + "…")},
        MalformedLine{"a rank past 64 bits", botPlayWithHand("[[1,18446744073709551617]]"),
                      R"({"error":"hand: rank out of range: [1,18446744073709551617]"})"},
        MalformedLine{"a suit that would wrap to 1", botPlayWithHand("[[18446744073709551617,8]]"),
                      R"({"error":"hand: suit out of range: [18446744073709551617,8]"})"},
        MalformedLine{"a suit written as a fraction", botPlayWithHand("[[1.0,8]]"),
                      R"({"error":"hand: a card must be [suit, rank]"})"},
        MalformedLine{"a card not in the deck", botPlayWithHand("[[3,15]]"),
                      R"({"error":"hand: rank out of range: [3,15]"})"},
        MalformedLine{"a card held twice in one hand", botPlayWithHand("[[1,8],[1,8]]"),
                      R"({"error":"card held twice: [1,8]"})"},
        MalformedLine{
            "a seat that would wrap",
            R"({"op":"legalMoves","hand":[[1,8]],"trick":[[18446744073709551618,[2,9]]]})",
            R"({"error":"trick: seat out of range: 18446744073709551618"})"},
        MalformedLine{
            "a void suit past 64 bits",
            R"({"op":"botPlay","seat":1,"trump":3,"hand":[[1,8]],"trick":[],"remaining":[[1,8]],"noCards":[[],[18446744073709551616],[]]})",
            R"({"error":"noCards: suit out of range: 18446744073709551616"})"},
        MalformedLine{
            "a void suit that is text",
            R"({"op":"botPlay","seat":1,"trump":3,"hand":[[1,8]],"trick":[],"remaining":[[1,8]],"noCards":[[],["2"],[]]})",
            R"({"error":"noCards: a suit must be an integer"})"},
        MalformedLine{"a field given twice",
                      R"({"op":"deck","sevensHigh":true,"sevensHigh":false})",
                      R"({"error":"duplicate field: sevensHigh"})"},
        MalformedLine{"a field with a control byte given twice",
                      R"({"op":"deck","\u0007":1,"\u0007":2})",
                      R"({"error":"duplicate field: \\x07"})"},
        MalformedLine{"an op with a control byte", R"({"op":"fl\u001by"})",
                      R"({"error":"unknown op: fl\\x1by"})"},
        MalformedLine{"an op of a thousand letters",
                      R"({"op":")" + std::string(1000, 'z') + R"("})",
                      error("unknown op: " + std::string(200, 'z') + "…")},
        MalformedLine{"nesting one level too deep", nested(17),
                      R"({"error":"nested deeper than 16 levels"})"},
        MalformedLine{"nesting a hundred thousand deep", nested(32000),
                      R"({"error":"nested deeper than 16 levels"})"},
        MalformedLine{"a trick nested too deep inside a request",
                      R"({"op":"legalMoves","hand":[],"trick":)" + nested(16) + "}",
                      R"({"error":"nested deeper than 16 levels"})"},
        MalformedLine{"nesting as deep as allowed", nested(16),
                      R"({"error":"a request must be a JSON object"})"},
        MalformedLine{"a line longer than the probe reads",
                      R"({"op":")" + std::string(kMaxLineBytes, 'a') + R"("})",
                      R"({"error":"line too long: more than 65536 bytes"})"},
        MalformedLine{"text after the request", R"({"op":"deck","sevensHigh":true} x)",
                      R"({"error":"malformed JSON"})"},
        MalformedLine{"bytes that are not UTF-8", "{\"op\":\"\xff\"}",
                      R"({"error":"malformed JSON"})"},
        MalformedLine{"a carriage return before the line break", "{\"op\":\"deck\"}\r",
                      R"({"error":"missing field: sevensHigh"})"}));

TEST(ProbeLineReading, ReadsBoundedLinesAndSkipsLongOnesToTheirEnd) {
    // Exactly the longest line allowed. With the carriage return added it is one byte over and
    // must still be read, while the line of two bytes over is too long.
    const std::string fits(kMaxLineBytes, 'f');
    std::istringstream in("first\n" + fits + "\r\n" + std::string(kMaxLineBytes + 2, 'x') +
                          "\nafter\n\nlast");
    std::string line;
    // The word after shows that the rest of an overlong line is skipped and not returned as a line
    // of its own. An empty line counts as a line, not as the end, and the last line is read
    // although no line break follows it.
    const std::vector<std::pair<LineRead, std::string>> expected = {
        {LineRead::Line, "first"}, {LineRead::Line, fits + "\r"}, {LineRead::TooLong, ""},
        {LineRead::Line, "after"}, {LineRead::Line, ""},          {LineRead::Line, "last"},
        {LineRead::End, ""},
    };
    for (const auto& [read, text] : expected) {
        // The same string is reused for every read, so the empty text expected for TooLong and End
        // shows that old content is cleared. A wrong result stops the test, since every later read
        // would be out of step.
        ASSERT_EQ(readLine(in, line), read);
        EXPECT_EQ(line, text);
    }
    // answerLine has a length check of its own, which must allow the same extra carriage return.
    // The line is still not valid JSON, so only the too-long answer is ruled out.
    EXPECT_NE(answerLine(fits + "\r"), tooLongAnswer()) << "a line break of two bytes still fits";
}

}  // namespace
}  // namespace th
