// The script commands of a headless run, one a line, each failing with a clear reason.
#include "backends/headless/ScriptRunner.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <istream>
#include <optional>
#include <ostream>

#include "backends/headless/HeadlessDriver.h"
#include "backends/headless/SceneDump.h"
#include "platform/AdjustableLocalClock.h"
#include "platform/Engine.h"
#include "platform/InputEvent.h"
#include "platform/Log.h"
#include "platform/QuotedText.h"

namespace th {
namespace {
// A wait longer than this is almost surely a typo; a run should not hang on it.
constexpr double kLongestWait = 3600.0;

// Gives back a view into `s`, not a copy, so it is good only while that text lives. The carriage
// return is in the set so that a script with Windows line ends still matches its commands. Text
// made of blanks alone leaves early, because substr with a start of npos would throw.
std::string_view trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

// A name, in double quotes when it holds spaces; `rest` gets what follows it. Nothing for a
// quote that is never closed.
std::optional<std::string_view> takeName(std::string_view args, std::string_view& rest) {
    if (!args.empty() && args.front() == '"') {
        const auto close = args.find('"', 1);
        if (close == std::string_view::npos) {
            return std::nullopt;
        }
        rest = args.substr(close + 1);
        // Just one space is dropped as the separator; further spaces belong to `rest`, which
        // matters to `expect`. For "Score Label" 12 in quotes as shown, the closing quote is at
        // index 12, the name is the 11 characters after the first quote, and `rest` is 12.
        if (!rest.empty() && rest.front() == ' ') {
            rest.remove_prefix(1);
        }
        return args.substr(1, close - 1);
    }
    const auto space = args.find(' ');
    rest = space == std::string_view::npos ? std::string_view{} : args.substr(space + 1);
    // With no space, `space` is npos and substr takes all of `args`, so a lone word is the name
    // and `rest` is empty. Score 12 pts gives the name Score and the rest 12 pts.
    return args.substr(0, space);
}

// "\t" and "\n" in a script stand for a tab and a line break in a label.
std::string unescape(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Two backslashes are consumed as a pair and give one, so a script can show a real
        // backslash followed by t without getting a tab. A backslash before another character, or
        // at the very end, stays as it is.
        if (s[i] == '\\' && i + 1 < s.size() &&
            (s[i + 1] == 't' || s[i + 1] == 'n' || s[i + 1] == '\\')) {
            out.push_back(s[i + 1] == 't' ? '\t' : s[i + 1] == 'n' ? '\n' : '\\');
            ++i;
        } else {
            out.push_back(s[i]);
        }
    }
    return out;
}

std::string quoted(std::string_view s) {
    return quotedForMessage(s);
}

std::string unclosedQuote(std::string_view command, std::string_view args) {
    return std::string(command) + ": the quote in " + quoted(args) + " is never closed";
}

// End means there was nothing left to read. An empty line comes back as Line, so it still counts
// and the reported line numbers match the script.
enum class LineRead { Line, End, TooLong };

// One line of at most kLongestLine bytes: a huge line is refused after that many, not held.
LineRead readLine(std::istream& in, std::string& line) {
    line.clear();
    char c = 0;
    while (in.get(c)) {
        if (c == '\n') {
            return LineRead::Line;
        }
        // Checked before the byte is added, so a line of exactly 65536 bytes passes and the next
        // byte refuses it. The rest of that line is still unread in the stream, so a caller must
        // stop here, as run does, or it would take the remainder for a new line.
        if (line.size() == ScriptRunner::kLongestLine) {
            return LineRead::TooLong;
        }
        line.push_back(c);
    }
    // A last line without a line break is still a line to run.
    return line.empty() ? LineRead::End : LineRead::Line;
}
}  // namespace

// Both are kept as references, so the driver and the stream must outlive the runner.
ScriptRunner::ScriptRunner(HeadlessDriver& driver, std::ostream& out)
    : driver_(driver), out_(out) {}

ScriptResult ScriptRunner::runFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        return {false, 0, "cannot open the script " + quoted(path)};
    }
    return run(in);
}

// Stops at the first line that fails, with the game left in the state that line found or made.
// Blank lines and notes go through runLine too and are counted there, so the number is the line's
// place in the file.
ScriptResult ScriptRunner::run(std::istream& script) {
    std::string line;
    int number = 0;
    for (LineRead read = readLine(script, line); read != LineRead::End;
         read = readLine(script, line)) {
        ++number;
        if (read == LineRead::TooLong) {
            return {false, number,
                    "line too long (over " + std::to_string(kLongestLine) + " bytes)"};
        }
        std::string error = runLine(line);
        if (!error.empty()) {
            return {false, number, std::move(error)};
        }
    }
    // A read error ends the loop just as the end of the script does; without this check a script
    // cut short would pass as a success. The number is that of the last line read.
    if (script.bad()) {
        return {false, number, "the script could not be read to its end"};
    }
    return {};
}

// The order of the checks is part of the rules: blank lines and notes pass first, then a game that
// has quit refuses everything else, then the commands that work in the background are taken, and
// only then are frame-stepping commands refused there. An empty string means success all the way
// down, so a command must never return an empty text for a failure.
std::string ScriptRunner::runLine(std::string_view raw) {
    const std::string_view line = trim(raw);
    if (line.empty() || line.front() == '#') {
        return {};
    }
    // Only a space ends the command word; a tab inside the line stays part of it. Extra spaces
    // before the arguments are trimmed away.
    const auto space = line.find(' ');
    const std::string_view command = line.substr(0, space);
    const std::string_view args =
        space == std::string_view::npos ? std::string_view{} : trim(line.substr(space + 1));
    if (driver_.engine().quitRequested()) {
        return "the game has quit; " + quoted(command) + " cannot run";
    }
    // Handled ahead of the background check, so a script can go to the background, move the clock
    // and come back, as when a player returns hours later.
    if (command == "clock") {
        return clock(args);
    }
    if (command == "background" || command == "foreground") {
        if (!args.empty()) {
            return std::string(command) + " takes nothing after it";
        }
        driver_.engine().setInBackground(command == "background");
        return {};
    }
    // Commands that only look or switch something, such as expect, dump, log and screenshot, still
    // run in the background. A new command that advances frames has to be added to stepsFrames, or
    // it would slip past this refusal.
    if (driver_.engine().inBackground() && stepsFrames(command)) {
        return "the app is in the background; " + quoted(command) + " cannot run until foreground";
    }
    if (command == "tap") {
        return tap(args);
    }
    if (command == "back") {
        driver_.back();
        return {};
    }
    if (command == "wait") {
        return wait(args);
    }
    if (command == "expect") {
        return expect(args);
    }
    if (command == "dump") {
        out_ << SceneDump::toJson(driver_.engine()) << '\n';
        return {};
    }
    if (command == "log") {
        return log(args);
    }
    if (command == "screenshot") {
        return screenshot(args);
    }
    if (command == "type") {
        // What a player types into the text field that has the focus (tap it first).
        if (!driver_.engine().textFieldFocused()) {
            return "type: no text field has the focus (tap one first)";
        }
        // The arguments were trimmed before this, so plain spaces at either end are not typed.
        // Escapes are turned into characters only now, which lets a tab or line break at the end
        // survive the trim.
        driver_.type(unescape(args));
        return {};
    }
    if (command == "enter") {
        driver_.enter();
        return {};
    }
    if (command == "backspace") {
        return backspace(args);
    }
    if (command == "key") {
        return key(args);
    }
    if (command == "hover") {
        return pointerAt("hover", args);
    }
    if (command == "wheel" || command == "hold") {
        return pointerFor(command, args);
    }
    if (command == "close") {
        driver_.closeWindow();
        return {};
    }
    // The list in this text is written by hand and has to follow the branches above.
    return "unknown command " + quoted(command) +
           " (commands: tap, back, wait, expect, dump, log, screenshot, type, enter, backspace, "
           "key, hover, wheel, hold, close, clock, background, foreground)";
}

// `clock +H` or `clock -H`: the device's clock jumps by H hours (fractions allowed) and no game
// time passes, as if the device had slept.
std::string ScriptRunner::clock(std::string_view args) {
    // 24 hours times 366 days times 10 gives 87840 hours.
    constexpr double kLongestJump = 24.0 * 366.0 * 10.0;
    double hours = 0.0;
    const bool signed_ = !args.empty() && (args.front() == '+' || args.front() == '-');
    // from_chars accepts a minus but not a plus, so only the plus is stepped over: +1.5 is read as
    // 1.5, while -2 is read with its sign.
    const char* first = args.data() + (signed_ && args.front() == '+' ? 1 : 0);
    const auto [end, err] = std::from_chars(first, args.data() + args.size(), hours);
    // The end check refuses trailing text such as +2h. from_chars also reads inf and nan, so the
    // finite check is needed before the value becomes a count of ticks.
    if (!signed_ || err != std::errc{} || end != args.data() + args.size() ||
        !std::isfinite(hours) || std::abs(hours) > kLongestJump) {
        return "clock takes +H or -H hours (up to ten years), not " + quoted(args);
    }
    // hasClock is asked first so that clock() is called only when there is one. The cast then
    // finds out whether this run was set up with a clock that can be shifted; another kind gives a
    // plain error.
    Services& services = driver_.engine().services();
    auto* adjustable =
        services.hasClock() ? dynamic_cast<AdjustableLocalClock*>(&services.clock()) : nullptr;
    if (adjustable == nullptr) {
        return "clock: this run's clock cannot be moved";
    }
    // The fraction is kept until the cast to whole ticks: 1.5 hours is 5400 seconds. The shift
    // comes before the event, so listeners that read the clock see the new time.
    adjustable->shift(
        std::chrono::duration_cast<Ticks>(std::chrono::duration<double, std::ratio<3600>>(hours)));
    driver_.engine().onLocalClockMoved.invoke();
    return {};
}

// Names the commands that runLine refuses while the app is in the background.
bool ScriptRunner::stepsFrames(std::string_view command) {
    for (std::string_view c : {"tap", "back", "wait", "type", "enter", "backspace", "key", "hover",
                               "wheel", "hold", "close"}) {
        if (c == command) {
            return true;
        }
    }
    return false;
}

std::string ScriptRunner::tap(std::string_view args) {
    std::string_view rest;
    const std::optional<std::string_view> name = takeName(args, rest);
    if (!name) {
        return unclosedQuote("tap", args);
    }
    if (name->empty()) {
        return "tap needs the name of an object";
    }
    // Unquoted names may hold spaces: the whole rest of the line is the name.
    const DriverResult r = driver_.tap(args.front() == '"' ? *name : args);
    return r.ok ? std::string() : "tap: " + r.error;
}

std::string ScriptRunner::wait(std::string_view args) {
    double seconds = 0.0;
    const auto [end, err] = std::from_chars(args.data(), args.data() + args.size(), seconds);
    // 1.5 passes, 1.5s fails because the reading stops before the s, and an empty argument fails
    // as well. Zero is allowed.
    if (args.empty() || err != std::errc{} || end != args.data() + args.size() ||
        !std::isfinite(seconds) || seconds < 0.0) {
        return "wait needs a number of seconds, not " + quoted(args);
    }
    if (seconds > kLongestWait) {
        return "wait is limited to 3600 seconds";
    }
    driver_.advance(seconds);
    return {};
}

// Unlike tap, an unquoted name ends at the first space here, since the text follows it. A label
// whose name holds spaces therefore needs quotes.
std::string ScriptRunner::expect(std::string_view args) {
    std::string_view rest;
    const std::optional<std::string_view> found = takeName(args, rest);
    if (!found) {
        return unclosedQuote("expect", args);
    }
    const std::string_view name = *found;
    if (name.empty() || rest.empty()) {
        return "expect needs the name of a label and the text it should show (\"\" for none)";
    }
    // An empty `rest` has already been refused as a forgotten text, so a pair of quotes is the way
    // to ask for an empty label. Quotes around other text are not removed and are compared as part
    // of it.
    const std::string wanted = rest == "\"\"" ? std::string() : unescape(rest);
    const std::optional<std::string> shown = driver_.labelText(name);
    if (!shown) {
        return "expect: no label named " + quoted(name);
    }
    if (*shown != wanted) {
        return "expect: label " + quoted(name) + " shows " + quoted(*shown) + ", expected " +
               quoted(wanted);
    }
    return {};
}

std::string ScriptRunner::backspace(std::string_view args) {
    int count = 1;
    // With no argument the count stays 1.
    if (!args.empty()) {
        const auto [end, err] = std::from_chars(args.data(), args.data() + args.size(), count);
        if (err != std::errc{} || end != args.data() + args.size() || count < 1 || count > 1000) {
            return "backspace takes a count from 1 to 1000, not " + quoted(args);
        }
    }
    if (!driver_.engine().textFieldFocused()) {
        return "backspace: no text field has the focus (tap one first)";
    }
    // All the events are posted first and one frame follows, so a count of 20 costs the same
    // virtual time as a count of 1.
    for (int i = 0; i < count; ++i) {
        driver_.engine().postEvent(InputEvent::backspace());
    }
    driver_.frame();
    return {};
}

std::string ScriptRunner::key(std::string_view args) {
    // Key::None is the answer for a name that is not known, so it can never be pressed from a
    // script.
    const Key k = keyNamed(args);
    if (k == Key::None) {
        return "key takes one of Left, Right, Up, Down, Home, End, Delete, Space, Enter, Tab, "
               "ShiftTab, SelectAll, L, H, C, T, M, F1, ?, not " +
               quoted(args);
    }
    driver_.key(k);
    return {};
}

std::string ScriptRunner::pointerAt(std::string_view command, std::string_view args) {
    if (args.empty()) {
        return std::string(command) + " needs the name of an object";
    }
    std::string_view rest;
    const std::optional<std::string_view> name = takeName(args, rest);
    if (!name) {
        return unclosedQuote(command, args);
    }
    // As with tap, an unquoted name is the whole argument, spaces included.
    const DriverResult r = driver_.hover(args.front() == '"' ? *name : args);
    return r.ok ? std::string() : std::string(command) + ": " + r.error;
}

// `wheel NAME NOTCHES` and `hold NAME SECONDS`: the name (quoted when it holds spaces), then a
// number.
std::string ScriptRunner::pointerFor(std::string_view command, std::string_view args) {
    // Splitting at the last space lets a name hold spaces even without quotes: Level List -3 gives
    // the name Level List and the number -3.
    const auto lastSpace = args.rfind(' ');
    if (args.empty() || lastSpace == std::string_view::npos) {
        return std::string(command) + " needs the name of an object and a number";
    }
    std::string_view name = trim(args.substr(0, lastSpace));
    // The length check keeps a single quote character from counting as both the opening and the
    // closing one.
    if (name.size() >= 2 && name.front() == '"' && name.back() == '"') {
        name = name.substr(1, name.size() - 2);
    }
    const std::string_view number = args.substr(lastSpace + 1);
    double value = 0.0;
    const auto [end, err] = std::from_chars(number.data(), number.data() + number.size(), value);
    // from_chars takes no leading plus, so wheel notches away from the player are written 3, not
    // +3.
    if (err != std::errc{} || end != number.data() + number.size() || !std::isfinite(value)) {
        return std::string(command) + " needs a number after the name, not " + quoted(number);
    }
    // The limits differ by command: a hold lasts virtual time and shares the limit of wait, while
    // notches may be negative.
    if (command == "hold" && (value < 0.0 || value > kLongestWait)) {
        return "hold takes 0 to 3600 seconds";
    }
    if (command == "wheel" && std::abs(value) > 100.0) {
        return "wheel takes -100 to 100 notches";
    }
    const DriverResult r = command == "hold" ? driver_.hold(name, value)
                                             : driver_.wheel(name, static_cast<float>(value));
    return r.ok ? std::string() : std::string(command) + ": " + r.error;
}

std::string ScriptRunner::log(std::string_view args) {
    if (args == "on" || args == "off") {
        Log::setEnabled(args == "on");
        return {};
    }
    return "log takes on or off, not " + quoted(args);
}

std::string ScriptRunner::screenshot(std::string_view args) {
    if (args.empty()) {
        return "screenshot needs a file name";
    }
    // Without a hook the command leaves a note in the output and counts as done, so the same
    // script can run where no picture can be made.
    if (!screenshot_) {
        out_ << "screenshot " << escapedForMessage(args)
             << ": not available yet in this build; going on\n";
        return {};
    }
    const std::string error = screenshot_(std::string(args));
    return error.empty() ? std::string() : "screenshot: " + error;
}

}  // namespace th
