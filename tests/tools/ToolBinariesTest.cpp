// The two commands as a user runs them: help, version, a bad option, and the probe over a pipe.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace th {
namespace {

// status holds the exit code only when the command exited normally; -1 stands for any other end,
// so it can't be mistaken for a real code from 0 to 255.
struct Run {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs one of our own binaries (paths fixed at build time) with its input from a file.
Run run(const std::string& binary, const std::string& args, const std::string& input) {
    // ctest runs the tests of this file in parallel processes: each needs files of its own.
    const std::string dir = ::testing::TempDir() + "/tools_" + std::to_string(::getpid()) + "_" +
                            ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::create_directories(dir);
    const std::string in = dir + "/in.txt";
    const std::string out = dir + "/out.txt";
    const std::string err = dir + "/err.txt";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the command opens it.
    std::ofstream(in) << input;
    // The shell sees the paths in single quotes, so spaces in them survive, while args stays bare
    // and is split into words: "--rounds 30" arrives as two arguments.
    const std::string command =
        "'" + binary + "' " + args + " < '" + in + "' > '" + out + "' 2> '" + err + "'";
    Run result;
    const int raw = std::system(command.c_str());
    // std::system returns a wait status, not the exit code, so the code has to be unpacked. If no
    // shell could be started the result is -1, which WIFEXITED also turns down.
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::stringstream o, e;
    // Inserting an empty file's buffer sets failbit on the stream, but str() still gives an empty
    // string, and each stream is used just once.
    o << std::ifstream(out).rdbuf();
    e << std::ifstream(err).rdbuf();
    result.out = o.str();
    result.err = e.str();
    // Both outputs are in memory by now. A second run in the same test builds the same directory
    // name and so starts with fresh files.
    std::filesystem::remove_all(dir);
    return result;
}

TEST(RulesBinary, AnswersEachLineAndGoesOnAfterABadOne) {
    // With trump 1 the cards [1,9] and [1,10] beat [2,14], and 10 beats 9, so player 3 wins. The
    // last request ends in \r\n, and the carriage return must not spoil the parse.
    const auto r = run(THREEHANDS_RULES_BINARY, "",
                       "{\"op\":\"trickWinner\",\"trump\":1,\"trick\":[[1,[1,9]],[2,[2,14]],"
                       "[3,[1,10]]]}\n"
                       "garbage\n"
                       "{\"op\":\"legalMoves\",\"hand\":[[1,8]],\"trick\":[]}\r\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "{\"winner\":3}\n{\"error\":\"malformed JSON\"}\n{\"cards\":[[1,8]]}\n");
}

TEST(RulesBinary, SurvivesHugeNulAndDeeplyNestedLinesAndAnswersTheNextOne) {
    const std::string good = R"({"op":"legalMoves","hand":[[1,8]],"trick":[]})";
    // 200000 brackets break both the length and the nesting limit; the expected answer shows that
    // length is checked first.
    std::string input = std::string(200000, '[') + "\n";
    // The NUL is appended as a char because a C string literal would end at it. The text before it
    // is a complete request, so a reader stopping there would answer it instead of reporting the
    // error.
    input += std::string(R"({"op":"deck","sevensHigh":true})") + '\0' + "junk\n";
    // 30000 bytes fit under the 65536 limit, so this line gets as far as the nesting check.
    input += std::string(30000, '[') + "\n";
    input += good;  // the last line has no line break
    const auto r = run(THREEHANDS_RULES_BINARY, "", input);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out,
              "{\"error\":\"line too long: more than 65536 bytes\"}\n"
              "{\"error\":\"the line holds a NUL byte\"}\n"
              "{\"error\":\"nested deeper than 16 levels\"}\n"
              "{\"cards\":[[1,8]]}\n");
}

TEST(RulesBinary, HelpAndBadArguments) {
    const auto help = run(THREEHANDS_RULES_BINARY, "--help", "");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("usage: threehands-rules"), std::string::npos);
    // A bad argument gives status 2 and its message on stderr, which is compared whole, quotes and
    // line break included.
    const auto bad = run(THREEHANDS_RULES_BINARY, "--loud", "");
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.err, "threehands-rules: unknown argument '--loud' (try --help)\n");
}

TEST(SimBinary, PrintsStatisticsAndRejectsBadOptions) {
    const auto ok = run(THREEHANDS_SIM_BINARY, "--rounds 30 --seed 4 --json", "");
    EXPECT_EQ(ok.status, 0) << ok.err;
    EXPECT_NE(ok.out.find("\"rounds\":30"), std::string::npos) << ok.out;
    EXPECT_NE(ok.out.find("\"targets\""), std::string::npos);
    const auto bad = run(THREEHANDS_SIM_BINARY, "--rounds many", "");
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.err, "threehands-sim: bad value 'many' for --rounds\n");
    const auto help = run(THREEHANDS_SIM_BINARY, "--help", "");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--game-rounds"), std::string::npos);
}

TEST(ToolBinaries, NameTheirVersionAndCommit) {
    // The commit part is optional: "threehands-sim 1.2" and "threehands-sim 1.2 (commit 0a1b)"
    // both pass, each with its line break, while "1.2.3" does not.
    const std::regex line(R"(^threehands-(rules|sim) [0-9]+\.[0-9]+( \(commit [0-9a-f]+\))?\n$)");
    for (const std::string binary : {THREEHANDS_RULES_BINARY, THREEHANDS_SIM_BINARY}) {
        const auto r = run(binary, "--version", "");
        EXPECT_EQ(r.status, 0) << binary;
        EXPECT_TRUE(std::regex_match(r.out, line)) << r.out;
        EXPECT_EQ(r.err, "");
    }
}

}  // namespace
}  // namespace th
