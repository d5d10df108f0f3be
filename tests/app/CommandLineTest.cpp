// The command line: short and long names, screens in any case, and one clear line for each fault.
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace th::test {
namespace {

namespace fs = std::filesystem;

// Checks what CommandLine::parse() makes of an argument list: a good line must leave the error
// empty and fill the options, a bad one must give its exact message. Tables of cases drive the
// screen names, the autoplay forms and the bad lines, and the other tests look at single options.
// Most cases need nothing but strings; those for --font look at the real file system, so
// FontFileTest makes a folder for its own files.
TEST(CommandLineTest, ShortHelpIsHelpAndVersionIsAFlag) {
    EXPECT_TRUE(CommandLine::parse({"-h"}).options.help);
    EXPECT_TRUE(CommandLine::parse({"--help"}).options.help);
    const CommandLine::Result version = CommandLine::parse({"--version"});
    EXPECT_EQ(version.error, "");
    EXPECT_TRUE(version.options.version);
    EXPECT_NE(CommandLine::usage().find("  -h, --help "), std::string::npos);
    EXPECT_NE(CommandLine::usage().find("      --version "), std::string::npos);
    // A backward search from position 0 can match only at the very start, so a result of 0 means
    // the text begins with these words.
    EXPECT_EQ(CommandLine::versionText().rfind("threehands 0.", 0), 0U);
}

// A name as the user may type it, and the one spelling that parse() must store for it.
struct ScreenCase {
    const char* typed;
    const char* opened;
};

class ScreenNameTest : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(ScreenNameTest, OpensTheScreenWhateverTheCase) {
    const CommandLine::Result r = CommandLine::parse({"--screen", GetParam().typed});
    EXPECT_EQ(r.error, "");
    EXPECT_EQ(r.options.screen, GetParam().opened);
}

// The last argument names each case after the typed text. Test names must be unique and made of
// letters and digits, which "game" and "GAME" satisfy because they differ in case.
INSTANTIATE_TEST_SUITE_P(Names, ScreenNameTest,
                         ::testing::Values(ScreenCase{"game", "Game"}, ScreenCase{"GAME", "Game"},
                                           ScreenCase{"Menu", "Menu"},
                                           ScreenCase{"scoreCARD", "Scorecard"},
                                           ScreenCase{"demo", "Demo"}),
                         [](const auto& c) { return std::string(c.param.typed); });

// The hint counts whether it follows as a separate argument or after an equals sign. Naming
// classic gives the same result as naming nothing.
TEST(CommandLineTest, AutoplayPlaysByTheRulesUnlessTheHintIsNamed) {
    struct Case {
        std::vector<std::string> args;
        bool hint;
        // Stays 0 when --rounds is not given, as in the last case.
        int rounds;
    };
    const Case cases[] = {
        {{"--headless", "--autoplay", "--rounds", "4"}, false, 4},
        {{"--headless", "--autoplay", "hint", "--rounds", "4"}, true, 4},
        {{"--headless", "--autoplay=hint", "--rounds", "4"}, true, 4},
        {{"--headless", "--autoplay", "classic", "--rounds", "2"}, false, 2},
        {{"--autoplay"}, false, 0},
    };
    for (const Case& c : cases) {
        const CommandLine::Result r = CommandLine::parse(c.args);
        // A line that does not parse ends the test, since its options would say nothing.
        ASSERT_EQ(r.error, "") << c.args.size();
        EXPECT_TRUE(r.options.autoplay);
        EXPECT_EQ(r.options.autoplayHint, c.hint) << c.args[2];
        EXPECT_EQ(r.options.rounds, c.rounds);
    }
}

// The stored name is lower case however it was typed, so code that reads the option can compare it
// directly.
TEST(CommandLineTest, RendererIsAutoUnlessNamedInAnyCase) {
    EXPECT_EQ(CommandLine::parse({}).options.renderer, "auto");
    EXPECT_EQ(CommandLine::parse({"--renderer", "Software"}).options.renderer, "software");
    EXPECT_EQ(CommandLine::parse({"--renderer=OPENGLES2"}).options.renderer, "opengles2");
}

// A faulty line and its whole message. The comparison is exact, so a change of wording or
// punctuation in the parser has to be made here too.
struct BadLine {
    std::vector<std::string> args;
    const char* error;
};

// The test library finds this by the argument's type, so it must stay in the same namespace as
// BadLine. A failing case then shows its message instead of raw bytes.
void PrintTo(const BadLine& c, std::ostream* os) {
    *os << c.error;
}

class BadCommandLineTest : public ::testing::TestWithParam<BadLine> {};

TEST_P(BadCommandLineTest, NamesTheFaultInOneLine) {
    EXPECT_EQ(CommandLine::parse(GetParam().args).error, GetParam().error);
}

// The cases cover values that are missing, unknown, malformed or out of range, and options used
// without the ones they depend on. Some look right at first: 2026-02-30 has the proper form but is
// no real day, and "Hint" is refused although screens and renderers may be typed in any case. For
// --size, 0 and 9000 lie on either side of the range 1 to 8192, and each part of the pair is
// tested with a bad number. An empty value is reported as a missing one.
INSTANTIATE_TEST_SUITE_P(
    Lines, BadCommandLineTest,
    ::testing::Values(
        BadLine{{"--screen", "Nope"},
                "there is no screen named 'Nope' (screens: Menu, Game, Scorecard, Demo)"},
        BadLine{{"--screen=Gam"},
                "there is no screen named 'Gam' (screens: Menu, Game, Scorecard, Demo)"},
        BadLine{{"--screen", ""}, "--screen needs a screen name"},
        BadLine{{"--font", "/nonexistent/font.ttf"},
                "--font: there is no file '/nonexistent/font.ttf'"},
        BadLine{{"--font", "/"}, "--font: '/' is not a regular file"},
        BadLine{{"--font", ""}, "--font needs a file name"}, BadLine{{"-x"}, "unknown option '-x'"},
        BadLine{{"--version=2"}, "--version takes no value"},
        BadLine{{"--now", "2026-12-24 10:00"},
                "--now needs a local time such as 2026-12-24T10:00:00.0000000+01:00, not "
                "'2026-12-24 10:00'"},
        BadLine{{"--now", "2026-02-30T10:00:00.0000000+00:00"},
                "--now needs a local time such as 2026-12-24T10:00:00.0000000+01:00, not "
                "'2026-02-30T10:00:00.0000000+00:00'"},
        // Outside text is shown escaped: a terminal never gets raw control bytes.
        BadLine{{"--seed", "1\x1b[2J"},
                "--seed needs a whole number from 0 to 18446744073709551615, not '1\\x1b[2J'"},
        BadLine{{"stray\x07"}, "unexpected argument 'stray\\x07'"},
        BadLine{{"--renderer", "vulkan"},
                "there is no renderer named 'vulkan' (renderers: auto, software, opengl, "
                "opengles2)"},
        BadLine{{"--renderer"}, "--renderer needs NAME"},
        BadLine{{"--autoplay", "expert"}, "--autoplay plays by classic or hint, not 'expert'"},
        BadLine{{"--autoplay=Hint"}, "--autoplay plays by classic or hint, not 'Hint'"},
        BadLine{{"--rounds", "3", "--autoplay", "hint"},
                "--rounds runs only with --headless --autoplay"},
        BadLine{{"--headless", "--autoplay", "--rounds", "3", "--kill-at-trick-end", "0"},
                "--kill-at-trick-end needs a whole number of tricks from 1 up, not '0'"},
        BadLine{{"--kill-at-trick-end", "2"}, "--kill-at-trick-end runs only with --rounds"},
        BadLine{{"--size", "2560x1080"}, "--size goes only with --screenshot"},
        BadLine{{"--screenshot", "a.png", "--size", "2560"},
                "--size needs a width and a height in pixels from 1 to 8192, as 2560x1080, not "
                "'2560'"},
        BadLine{{"--screenshot", "a.png", "--size", "0x1080"},
                "--size needs a width and a height in pixels from 1 to 8192, as 2560x1080, not "
                "'0x1080'"},
        BadLine{{"--screenshot", "a.png", "--size", "9000x1080"},
                "--size needs a width and a height in pixels from 1 to 8192, as 2560x1080, not "
                "'9000x1080'"},
        BadLine{{"--screenshot", "a.png", "--size", "1440x-5"},
                "--size needs a width and a height in pixels from 1 to 8192, as 2560x1080, not "
                "'1440x-5'"}));

// The size is optional and stays empty unless given, so the default can be told apart from a size
// that was asked for.
TEST(CommandLineTest, ScreenshotSizeIsTheCanvasUnlessGiven) {
    EXPECT_FALSE(CommandLine::parse({"--screenshot", "a.png"}).options.screenshotSize);
    const auto given = CommandLine::parse({"--screenshot", "a.png", "--size", "1440x1080"});
    ASSERT_EQ(given.error, "");
    // Must stop the test on failure, because reading through an empty optional is undefined.
    ASSERT_TRUE(given.options.screenshotSize);
    EXPECT_EQ(given.options.screenshotSize->first, 1440);
    EXPECT_EQ(given.options.screenshotSize->second, 1080);
}

// The clock fields are kept as written and not moved to UTC: 09:59 stays 9 and 59, while +05:30
// becomes 5 * 60 + 30 = 330 minutes.
TEST(CommandLineNow, TakesTheRoundTripTextWithItsZone) {
    const CommandLine::Result r =
        CommandLine::parse({"--now", "2026-12-24T09:59:00.0000000+05:30"});
    ASSERT_TRUE(r.error.empty()) << r.error;
    ASSERT_TRUE(r.options.now.has_value());
    EXPECT_EQ(r.options.now->day, 24);
    EXPECT_EQ(r.options.now->hour, 9);
    EXPECT_EQ(r.options.now->minute, 59);
    EXPECT_EQ(r.options.now->offsetMinutes, 330);
}

// Gives each test a real folder. The process id in its name keeps test programs running at the
// same time apart, and TearDown() removes it even when an assertion has ended the test early.
class FontFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("threehands-font-" + std::to_string(::getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    fs::path folder;
};

// The accepted file holds only the word "glyphs", so parse() is expected to check that a font file
// is there and not empty, not that it is a usable font.
TEST_F(FontFileTest, AFileThatIsThereIsTakenAndAnEmptyOneIsNot) {
    const fs::path font = folder / "some.ttf";
    // The temporary stream is closed at the end of the statement, so the bytes are in the file
    // before parse() looks at it.
    std::ofstream(font) << "glyphs";
    const CommandLine::Result taken = CommandLine::parse({"--font", font.string()});
    EXPECT_EQ(taken.error, "");
    EXPECT_EQ(taken.options.font, font.string());

    const fs::path empty = folder / "empty.ttf";
    // Opening for output creates a file of length 0. The braces matter: with parentheses this
    // would declare a variable called empty.
    std::ofstream{empty};
    EXPECT_EQ(CommandLine::parse({"--font", empty.string()}).error,
              "--font: cannot read '" + empty.string() + "': the file is empty");
}

}  // namespace
}  // namespace th::test
