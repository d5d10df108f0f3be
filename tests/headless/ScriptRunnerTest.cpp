// The script runner: each command, the failure messages and the line they name.
#include "backends/headless/ScriptRunner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <sstream>
#include <streambuf>

#include "DriverFixture.h"
#include "platform/AdjustableLocalClock.h"

namespace th::test {
namespace {

// Feeds short scripts to the runner through a string stream and checks whether they succeed, which
// line is reported and what the message says. Commands act on the fixture's engine through the
// driver, so their effects are read back from the engine, the press counter or, for printed
// output, the out stream. Lines count from 1, with comments and blank lines included. The engine's
// state carries over from one run to the next within a test, and some tests depend on that.
class ScriptRunnerTest : public DriverFixture {
  protected:
    ScriptResult run(const std::string& script) {
        std::istringstream in(script);
        return runner.run(in);
    }

    std::ostringstream out;
    ScriptRunner runner{driver, out};
};

TEST_F(ScriptRunnerTest, RunsTapWaitExpectAndBackSkippingCommentsAndBlankLines) {
    // The tap can name a path containing a space without quotes, but expect needs them there
    // because the label's text follows the name.
    const ScriptResult r =
        run("# the menu\n"
            "\n"
            "tap Play\n"
            "  wait 0.5  \n"
            "expect Coins 9500\n"
            "tap Main Canvas/Play\n"
            "expect \"Main Canvas/Coins\" 9000\n"
            "back\n");
    EXPECT_TRUE(r.ok) << r.message;
    // Each press takes 500 from the label: it starts at 10000 and shows 9500, then 9000.
    EXPECT_EQ(counter->presses, 2);
    EXPECT_EQ(counter->backEdges, "down,up,");
    // The wait gives half a second and the other commands together take exactly four frames of
    // 1/30 s, about 0.633 s in all.
    EXPECT_NEAR(engine.time().time(), 0.5 + 4 / 30.0, 1e-9);
}

TEST_F(ScriptRunnerTest, ExpectUnderstandsTabsInTheText) {
    engine.find("Coins")->getComponent<Label>()->setText("5\t7\t<#00ff00>2</color>");
    // The doubled backslash puts a backslash and a t into the script, which the runner has to turn
    // into a tab before comparing. The colour markup is compared as plain text.
    const ScriptResult r = run("expect Coins 5\\t7\\t<#00ff00>2</color>\n");
    EXPECT_TRUE(r.ok) << r.message;
}

TEST_F(ScriptRunnerTest, TypesIntoTheFocusedFieldAndEnterEndsTheEdit) {
    std::string edited;
    TextInput& field = *engine.find("Name")->getComponent<TextInput>();
    field.onEndEdit.add([&edited](const std::string& text) { edited = text; });
    // The field goes from "Ann Leex" to "Ann Lee" with a plain backspace, which removes one
    // character, then to "Ann Leey", to "Ann Le" after backspace 2, and back to "Ann Lee". Enter
    // then fires onEndEdit and drops the focus.
    const ScriptResult r =
        run("tap Name\ntype Ann Leex\nbackspace\ntype y\n"
            "backspace 2\ntype e\nenter\n");
    EXPECT_TRUE(r.ok) << r.message;
    EXPECT_EQ(field.text(), "Ann Lee");
    EXPECT_EQ(edited, "Ann Lee");
    EXPECT_FALSE(field.focused());
}

// One script that must fail, with the line it fails on, counted from 1, and the full message.
struct FailingScript {
    const char* script;
    int line;
    const char* message;
};

// GoogleTest finds this by argument lookup and prints the message for a case instead of the raw
// bytes of the struct.
void PrintTo(const FailingScript& c, std::ostream* os) {
    *os << c.message;
}

// Each case gets a fresh fixture, so presses, focus or a quit in one script cannot affect the
// next.
class FailingScriptTest : public ScriptRunnerTest,
                          public ::testing::WithParamInterface<FailingScript> {};

// The message is compared in full, so a change of wording, or a new command in the list of known
// ones, has to be made in the cases below too.
TEST_P(FailingScriptTest, StopsAtTheLineAndSaysWhy) {
    const ScriptResult r = run(GetParam().script);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.line, GetParam().line);
    EXPECT_EQ(r.message, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FailingScriptTest,
    ::testing::Values(
        FailingScript{"tap Play\n# next\nexpect Coins 10000\n", 3,
                      "expect: label \"Coins\" shows \"9500\", expected \"10000\""},
        FailingScript{"expect Nobody 1\n", 1, "expect: no label named \"Nobody\""},
        FailingScript{"\ntap Hidden\n", 2, "tap: \"Hidden\" is inactive"},
        FailingScript{"tap\n", 1, "tap needs the name of an object"},
        FailingScript{"wait soon\n", 1, "wait needs a number of seconds, not \"soon\""},
        FailingScript{"wait -1\n", 1, "wait needs a number of seconds, not \"-1\""},
        FailingScript{"wait 1e9\n", 1, "wait is limited to 3600 seconds"},
        FailingScript{"backspace 0\n", 1, "backspace takes a count from 1 to 1000, not \"0\""},
        FailingScript{"log maybe\n", 1, "log takes on or off, not \"maybe\""},
        FailingScript{"screenshot\n", 1, "screenshot needs a file name"},
        FailingScript{"dance\n", 1,
                      "unknown command \"dance\" (commands: tap, back, wait, expect, dump, log, "
                      "screenshot, type, enter, backspace, key, hover, wheel, hold, close, clock, "
                      "background, foreground)"},
        FailingScript{"clock 5\n", 1, "clock takes +H or -H hours (up to ten years), not \"5\""},
        FailingScript{"clock +1e9\n", 1,
                      "clock takes +H or -H hours (up to ten years), not \"+1e9\""},
        FailingScript{"clock +2\n", 1, "clock: this run's clock cannot be moved"},
        FailingScript{"background now\n", 1, "background takes nothing after it"},
        FailingScript{"key left\n", 1,
                      "key takes one of Left, Right, Up, Down, Home, End, Delete, Space, Enter, "
                      "Tab, ShiftTab, SelectAll, L, H, C, T, M, F1, ?, not \"left\""},
        FailingScript{"hover\n", 1, "hover needs the name of an object"},
        FailingScript{"hover Nobody\n", 1, "hover: no object named \"Nobody\""},
        FailingScript{"wheel Play\n", 1, "wheel needs the name of an object and a number"},
        FailingScript{"wheel Play up\n", 1, "wheel needs a number after the name, not \"up\""},
        FailingScript{"wheel Play 1000\n", 1, "wheel takes -100 to 100 notches"},
        FailingScript{"hold Play -1\n", 1, "hold takes 0 to 3600 seconds"},
        FailingScript{"hold Hidden 1\n", 1, "hold: \"Hidden\" is inactive"},
        // Typing with nothing focused went nowhere and the script went on as if it had worked.
        FailingScript{"type Ann\n", 1, "type: no text field has the focus (tap one first)"},
        FailingScript{"backspace 2\n", 1, "backspace: no text field has the focus (tap one first)"},
        FailingScript{"tap Name\nenter\ntype A\n", 3,
                      "type: no text field has the focus (tap one first)"},
        // Without a text, expect compared against an empty label and passed by accident.
        FailingScript{"expect Coins\n", 1,
                      "expect needs the name of a label and the text it should show (\"\" for "
                      "none)"},
        FailingScript{"expect \"Coins\"\n", 1,
                      "expect needs the name of a label and the text it should show (\"\" for "
                      "none)"},
        FailingScript{"expect \"Main Canvas/Coins 10000\n", 1,
                      "expect: the quote in \"\\\"Main Canvas/Coins 10000\" is never closed"},
        FailingScript{"tap \"Main Canvas/Play\n", 1,
                      "tap: the quote in \"\\\"Main Canvas/Play\" is never closed"},
        FailingScript{"hover \"Main Canvas/Play\n", 1,
                      "hover: the quote in \"\\\"Main Canvas/Play\" is never closed"},
        // Outside text reaches the terminal escaped, never as raw control bytes.
        FailingScript{"d\x1b[2Jance\n", 1,
                      "unknown command \"d\\x1b[2Jance\" (commands: tap, back, wait, expect, "
                      "dump, log, screenshot, type, enter, backspace, key, hover, wheel, hold, "
                      "close, clock, background, foreground)"},
        FailingScript{"log \x07\n", 1, "log takes on or off, not \"\\x07\""}));

TEST_F(ScriptRunnerTest, KeyHoverWheelHoldAndCloseReachTheEngine) {
    ASSERT_TRUE(run("key Right\n").ok);
    // The key press is still visible after the run returns, so it has to be checked before another
    // command steps a frame.
    EXPECT_TRUE(engine.input().keyPressedThisFrame(Key::Right));
    ASSERT_TRUE(run("hover \"Main Canvas/Play\"\n").ok);
    EXPECT_EQ(engine.input().hoverPosition(), (Vec2{0, 0}));
    ASSERT_TRUE(run("wheel \"Main Canvas/Sound\" -2.5\n").ok);
    EXPECT_FLOAT_EQ(engine.input().wheelThisFrame(), -2.5F);
    // Taken just before the hold, so the time spent by the earlier commands does not count: the
    // hold lasts its one second plus two frames.
    const double before = engine.time().time();
    ASSERT_TRUE(run("hold Play 1\n").ok);
    EXPECT_EQ(counter->presses, 1) << "a hold ends in a press on the same button";
    EXPECT_NEAR(engine.time().time() - before, 1.0 + 2 / 30.0, 1e-9);
    // Closing comes last because commands fail once the game has quit.
    ASSERT_TRUE(run("close\n").ok);
    EXPECT_TRUE(engine.quitRequested()) << "nothing on this screen asks before closing";
}

// An empty text has to be written as two quotes; leaving the text out is refused as a missing
// argument.
TEST_F(ScriptRunnerTest, ExpectWithTwoQuotesWantsAnEmptyLabel) {
    engine.find("Coins")->getComponent<Label>()->setText("");
    const ScriptResult r = run("expect Coins \"\"\n");
    EXPECT_TRUE(r.ok) << r.message;
}

TEST_F(ScriptRunnerTest, AHugeLineIsCutShortInTheMessage) {
    // At 5000 characters the line is still under the length limit, so it reaches the wait command,
    // and the message keeps the first 200 characters and an ellipsis.
    const std::string name(5000, 'x');
    const ScriptResult r = run("tap Play\nwait " + name + "\n");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.line, 2);
    EXPECT_EQ(r.message, "wait needs a number of seconds, not \"" + std::string(200, 'x') + "…\"");
}

// A 100 MB line was read whole (and echoed whole in the message); now reading stops at the cap.
class EndlessLine : public std::streambuf {
  public:
    explicit EndlessLine(std::size_t bytes) : left_(bytes) {}
    // Counts bytes in whole blocks as they are handed to the stream, so it can run ahead of what
    // the reader has used.
    std::size_t handedOut = 0;

  protected:
    // Called when the stream has used up the current block. It hands out the same block again
    // until the byte budget is spent, then reports the end of input.
    int_type underflow() override {
        if (left_ == 0) {
            return traits_type::eof();
        }
        // The last block may be shorter than the buffer.
        const std::size_t n = std::min(left_, block_.size());
        setg(block_.data(), block_.data(), block_.data() + n);
        left_ -= n;
        handedOut += n;
        // Returns the first character without consuming it, as underflow must; to_int_type keeps a
        // character value from being mistaken for the end of input.
        return traits_type::to_int_type(block_[0]);
    }

  private:
    std::size_t left_;
    // Filled with one letter and no newline, so all the blocks together make up a single line.
    std::array<char, 4096> block_ = [] {
        std::array<char, 4096> a{};
        a.fill('w');
        return a;
    }();
};

TEST_F(ScriptRunnerTest, ALineTooLongIsRefusedWithoutReadingItAll) {
    EndlessLine source(100U * 1024U * 1024U);
    std::istream in(&source);
    const ScriptResult r = runner.run(in);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.line, 1);
    EXPECT_EQ(r.message, "line too long (over 65536 bytes)");
    // Input arrives in blocks of 4096 bytes, so slightly more than the cap may be handed out;
    // twice the cap leaves room for that and is still far below the 100 MB on offer.
    EXPECT_LT(source.handedOut, 2 * ScriptRunner::kLongestLine);
}

TEST_F(ScriptRunnerTest, ClockJumpsTheDeviceTimeWithoutPassingGameTime) {
    LocalDateTime start;
    start.year = 2026;
    start.month = 12;
    start.day = 24;
    start.hour = 10;
    // The base time is fixed, so only the script's commands can move this clock.
    AdjustableLocalClock clock([start] { return start; });
    // Without a clock that can be moved, the runner refuses the clock command.
    engine.services().setClock(clock);
    int moved = 0;
    engine.onLocalClockMoved.add([&moved] { ++moved; });
    const double before = engine.time().time();
    ASSERT_TRUE(run("clock +23.5\nclock -0.5\n").ok);
    // From the 24th at 10:00, +23.5 hours gives the 25th at 09:30, and -0.5 brings it to 09:00.
    EXPECT_EQ(clock.now().day, 25);
    EXPECT_EQ(clock.now().hour, 9);
    // Listeners are told once for each clock command.
    EXPECT_EQ(moved, 2);
    EXPECT_DOUBLE_EQ(engine.time().time(), before);
}

TEST_F(ScriptRunnerTest, NothingStepsWhileTheAppIsInTheBackground) {
    std::vector<bool> pauses;
    engine.onApplicationPause.add([&pauses](bool b) { pauses.push_back(b); });
    // expect only reads a label, so it still works in the background; tap is the first command
    // here that is refused.
    const ScriptResult r = run("background\nexpect Coins 10000\ntap Play\n");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.line, 3);
    EXPECT_EQ(r.message, "the app is in the background; \"tap\" cannot run until foreground");
    // The engine is still in the background from the run before, so this script has to bring it
    // back before it can tap.
    EXPECT_TRUE(run("foreground\ntap Play\n").ok);
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
}

TEST_F(ScriptRunnerTest, DumpPrintsTheSceneAsJson) {
    ASSERT_TRUE(run("dump\n").ok);
    const auto dump = nlohmann::json::parse(out.str());
    EXPECT_EQ(dump["screen"], "Menu");
    const auto& canvas = dump["objects"][0];
    EXPECT_EQ(canvas["path"], "Main Canvas");
    // The children are looked up by name, so the flags are needed: without them a missing child
    // would skip its checks and the test would pass.
    bool sawCoins = false;
    bool sawHidden = false;
    for (const auto& child : canvas["children"]) {
        if (child["name"] == "Coins") {
            sawCoins = true;
            EXPECT_EQ(child["text"], "10000");
            EXPECT_EQ(child["position"], nlohmann::json::array({0.0, 400.0, 0.0}));
        }
        if (child["name"] == "Hidden") {
            sawHidden = true;
            // Inactive objects are part of the dump as well, marked as such.
            EXPECT_EQ(child["active"], false);
        }
    }
    EXPECT_TRUE(sawCoins);
    EXPECT_TRUE(sawHidden);
}

TEST_F(ScriptRunnerTest, LogSwitchesTheOutput) {
    ASSERT_TRUE(run("log on\n").ok);
    // The switch is a static of Log, not part of one engine or runner.
    EXPECT_TRUE(Log::enabled());
    ASSERT_TRUE(run("log off\n").ok);
    EXPECT_FALSE(Log::enabled());
}

TEST_F(ScriptRunnerTest, ScreenshotWithoutARendererSaysSoAndGoesOn) {
    // With no hook set, the command only prints a notice to out, and the script goes on to the
    // tap.
    const ScriptResult r = run("screenshot menu.png\ntap Play\n");
    EXPECT_TRUE(r.ok) << r.message;
    EXPECT_NE(out.str().find("not available"), std::string::npos);
    EXPECT_EQ(counter->presses, 1);
}

TEST_F(ScriptRunnerTest, ScreenshotGoesToTheRendererHookAndItsErrorFailsTheLine) {
    std::vector<std::string> files;
    // The hook returns an empty string for success or a reason for failure, which the runner puts
    // after "screenshot: ".
    runner.setScreenshotHook([&files](const std::string& file) {
        files.push_back(file);
        return file == "full.png" ? std::string("the disk is full") : std::string();
    });
    const ScriptResult r = run("screenshot menu.png\nscreenshot full.png\n");
    EXPECT_EQ(files, (std::vector<std::string>{"menu.png", "full.png"}));
    EXPECT_EQ(r.line, 2);
    EXPECT_EQ(r.message, "screenshot: the disk is full");
}

TEST_F(ScriptRunnerTest, CommandsAfterTheGameQuitFail) {
    engine.requestQuit();
    const ScriptResult r = run("# done\ntap Play\n");
    EXPECT_EQ(r.line, 2);
    EXPECT_EQ(r.message, "the game has quit; \"tap\" cannot run");
}

TEST_F(ScriptRunnerTest, MissingScriptFileIsAClearFailure) {
    const ScriptResult r = runner.runFile("/nonexistent/run.script");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "cannot open the script \"/nonexistent/run.script\"");
}

}  // namespace
}  // namespace th::test
