// Parses the options from a table, so a new option is one row and one field.
#include "app/CommandLine.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <functional>
#include <sstream>
#include <string_view>

#include "BuildInfo.h"
#include "app/AppState.h"
#include "backends/sdl/RendererChoice.h"
#include "platform/DateTimeText.h"
#include "platform/QuotedText.h"

namespace th {
namespace {

// Turns arguments into Options through one table, where each row names an option and holds the
// function that stores its value. parse finds the row, decides whether a value comes from the same
// argument, the next one or not at all, and calls that function; the first error text ends the
// work. Rules between options are tested only after the last argument, so their order does not
// matter. The argument text is more than help: empty means a flag, a leading bracket an optional
// value, anything else a required one. usage prints the same rows.
struct OptionRow {
    std::string_view name;
    std::string_view shortName;  // "-h", or empty
    std::string_view argument;   // empty for a flag; in brackets when it may be left out
    std::string_view help;
    // Stores the value; returns an error text or "".
    std::function<std::string(Options&, const std::string&)> set;
};

std::string parseSeed(Options& o, const std::string& v) {
    std::uint64_t seed = 0;
    // from_chars skips no spaces and takes no plus sign, and for an unsigned type no minus either.
    // It stops at the first character that does not fit, so the end test is what refuses "12x";
    // one above the largest value comes back as an out-of-range error.
    const auto [end, err] = std::from_chars(v.data(), v.data() + v.size(), seed);
    if (v.empty() || err != std::errc{} || end != v.data() + v.size()) {
        return "--seed needs a whole number from 0 to 18446744073709551615, not '" +
               escapedForMessage(v) + "'";
    }
    o.seed = seed;
    return {};
}

// A whole number from 1 up; false for anything else.
bool countOf(const std::string& v, int& count) {
    // count may already be written when the answer is false: "0" stores 0 and "12x" stores 12.
    // Callers must go by the returned bool and not by the number.
    const auto [end, err] = std::from_chars(v.data(), v.data() + v.size(), count);
    return !v.empty() && err == std::errc{} && end == v.data() + v.size() && count >= 1;
}

std::string parseRounds(Options& o, const std::string& v) {
    if (!countOf(v, o.rounds)) {
        return "--rounds needs a whole number of rounds from 1 up, not '" + escapedForMessage(v) +
               "'";
    }
    return std::string();
}

std::string parseKillAt(Options& o, const std::string& v) {
    if (!countOf(v, o.killAtTrickEnd)) {
        return "--kill-at-trick-end needs a whole number of tricks from 1 up, not '" +
               escapedForMessage(v) + "'";
    }
    return {};
}

std::string parseAutoplay(Options& o, const std::string& v) {
    // An empty value is the bare --autoplay and means classic. Both fields are set on each call,
    // so with "--autoplay hint --autoplay classic" the last one wins.
    if (!v.empty() && v != "classic" && v != "hint") {
        return "--autoplay plays by classic or hint, not '" + escapedForMessage(v) + "'";
    }
    o.autoplay = true;
    o.autoplayHint = v == "hint";
    return {};
}

bool optionalArgument(const OptionRow& row) {
    return row.argument.starts_with('[');
}

std::string parseNow(Options& o, const std::string& v) {
    // A text that cannot be read leaves now empty, and that emptiness is the error test.
    o.now = DateTimeText::parse(v);
    if (!o.now) {
        return "--now needs a local time such as 2026-12-24T10:00:00.0000000+01:00, not '" +
               escapedForMessage(v) + "'";
    }
    return {};
}

std::string parseSeconds(Options& o, const std::string& v) {
    double seconds = -1.0;
    const auto [end, err] = std::from_chars(v.data(), v.data() + v.size(), seconds);
    // The negated comparison also refuses "nan", which from_chars accepts and which would pass a
    // plain "below 0" test. "inf" falls to the upper limit, and "1.5e2" is read as 150.
    if (v.empty() || err != std::errc{} || end != v.data() + v.size() || !(seconds >= 0.0) ||
        seconds > 86400.0) {
        return "--at needs a number of seconds from 0 to 86400, not '" + escapedForMessage(v) + "'";
    }
    o.screenshotAt = seconds;
    return {};
}

std::string parseSize(Options& o, const std::string& v) {
    // The text is split at the first x, so 2560x1080 gives "2560" and "1080". In "10x20x30" the
    // second part is "20x30", which countOf refuses for its leftover characters.
    const std::size_t x = v.find('x');
    int width = 0;
    int height = 0;
    constexpr int kLargest = 8192;
    // The missing x has to be tested first, since the substr calls rely on a real position.
    if (x == std::string::npos || !countOf(v.substr(0, x), width) ||
        !countOf(v.substr(x + 1), height) || width > kLargest || height > kLargest) {
        return "--size needs a width and a height in pixels from 1 to 8192, as 2560x1080, not '" +
               escapedForMessage(v) + "'";
    }
    o.screenshotSize = {width, height};
    return {};
}

// For the options that name a file to write or read.
bool sameLetters(std::string_view a, std::string_view b) {
    // The size test must come first: std::equal is given only the start of b and would read past
    // its end if b were shorter.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // tolower is defined only for unsigned char values and EOF, so a char that may be
               // negative is cast first.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::string parseScreen(Options& o, const std::string& v) {
    if (v.empty()) {
        return "--screen needs a screen name";
    }
    std::string names;
    // The table's own spelling is stored, so "game" opens "Game". The list of names grows along
    // the way and is complete only when no name matched, which is when the error needs it.
    for (const std::string_view name : AppState::kScreenNames) {
        if (sameLetters(name, v)) {
            o.screen = std::string(name);
            return {};
        }
        names += (names.empty() ? "" : ", ") + std::string(name);
    }
    return "there is no screen named '" + escapedForMessage(v) + "' (screens: " + names + ")";
}

// The font is read later, when the first label is drawn: a missing file is told now instead.
std::string parseFont(Options& o, const std::string& v) {
    if (v.empty()) {
        return "--font needs a file name";
    }
    const std::string shown = "'" + escapedForMessage(v) + "'";
    // With an error_code the call does not throw; a missing file gives a status for which exists
    // is false.
    std::error_code error;
    const auto status = std::filesystem::status(v, error);
    if (!std::filesystem::exists(status)) {
        return "--font: there is no file " + shown;
    }
    if (!std::filesystem::is_regular_file(status)) {
        return "--font: " + shown + " is not a regular file";
    }
    std::ifstream in(v, std::ios::binary);
    // Opening alone does not show that there is anything to read, so one byte is peeked at.
    // Reaching the end sets only the end flag and leaves the stream true, which is how the message
    // tells an empty file from one that could not be opened.
    if (!in || in.peek() == std::ifstream::traits_type::eof()) {
        return "--font: cannot read " + shown + (in ? ": the file is empty" : "");
    }
    o.font = v;
    return {};
}

std::string parseRenderer(Options& o, const std::string& v) {
    const std::optional<std::string> name = RendererChoice::parse(v);
    if (!name) {
        std::string names;
        for (const std::string_view known : RendererChoice::kNames) {
            names += (names.empty() ? "" : ", ") + std::string(known);
        }
        return "there is no renderer named '" + escapedForMessage(v) + "' (renderers: " + names +
               ")";
    }
    o.renderer = *name;
    return {};
}

// The member pointer lets several flags share this code. The empty text it returns means success,
// so a row can hand it straight back.
std::string setFlag(bool Options::*field, Options& o) {
    o.*field = true;
    return {};
}

// The returned function keeps its own copies of the field pointer and the name, because it stays
// in the table long after this call has ended.
std::function<std::string(Options&, const std::string&)> fileOption(std::string Options::*field,
                                                                    std::string name) {
    return [field, name](Options& o, const std::string& v) {
        o.*field = v;
        return v.empty() ? name + " needs a file name" : std::string();
    };
}

const std::vector<OptionRow>& rows() {
    // Built on the first call and constant from then on, which is why findRow may hand out
    // pointers into it.
    static const std::vector<OptionRow> table = {
        {"--help", "-h", "", "show this help and exit",
         [](Options& o, const std::string&) { return setFlag(&Options::help, o); }},
        {"--version", "", "", "show the version and the commit it was built from, and exit",
         [](Options& o, const std::string&) { return setFlag(&Options::version, o); }},
        {"--headless", "", "", "run without a window, on a virtual clock",
         [](Options& o, const std::string&) {
             o.headless = true;
             return std::string();
         }},
        {"--script", "", "FILE",
         "with --headless or --screenshot: run the commands in FILE, one a line",
         [](Options& o, const std::string& v) {
             o.script = v;
             return v.empty() ? std::string("--script needs a file name") : std::string();
         }},
        {"--seed", "", "N", "seed the game's random numbers so the run can be replayed", parseSeed},
        {"--data-dir", "", "DIR", "keep the settings store and files in DIR",
         [](Options& o, const std::string& v) {
             o.dataDir = v;
             return v.empty() ? std::string("--data-dir needs a folder") : std::string();
         }},
        {"--autoplay", "", "[BY]",
         "the player's seat plays itself, through the same taps a person uses,\n"
         "by the opponents' Classic rules (classic, the default) or by taking\n"
         "the Hint at every decision (hint)",
         parseAutoplay},
        {"--rounds", "", "N",
         "with --headless --autoplay: play N rounds, then print a summary\n"
         "(with the rounds won, second places and targets made among them)",
         parseRounds},
        {"--screen", "", "NAME",
         "open the screen NAME first: Menu (the default), Game, Scorecard or Demo", parseScreen},
        {"--screenshot", "", "FILE",
         "write the first screen to a PNG file without a display, and exit",
         fileOption(&Options::screenshot, "--screenshot")},
        {"--at", "", "SECONDS", "with --screenshot: the moment to take it (default 0)",
         parseSeconds},
        {"--size", "", "WxH",
         "with --screenshot: the picture's size in pixels, as a window of that shape shows the "
         "screen (default 1920x1080)",
         parseSize},
        {"--asset-sheet", "", "FILE", "write all the game's pictures, labelled, to a PNG and exit",
         fileOption(&Options::assetSheet, "--asset-sheet")},
        {"--font", "", "FILE", "letter every label with this TrueType font", parseFont},
        {"--renderer", "", "NAME",
         "draw the window with NAME: auto (the default), software, opengl or opengles2",
         parseRenderer},
        {"--mark-startup", "", "",
         "print when the window is shown and each frame drawn (for scripts/bench-startup)",
         [](Options& o, const std::string&) { return setFlag(&Options::markStartup, o); }},
        {"--kill-at-trick-end", "", "N",
         "with --rounds: die at once after the Nth trick is complete, before it is swept "
         "(for scripts/soak-kill)",
         parseKillAt},
        {"--now", "", "TIME",
         "the device's local time at start, as 2026-12-24T10:00:00.0000000+01:00", parseNow},
    };
    return table;
}

const OptionRow* findRow(std::string_view name) {
    for (const OptionRow& r : rows()) {
        // Without the test for an empty short name, an empty argument would match the first row
        // that has none, instead of being reported as unexpected.
        if (r.name == name || (!r.shortName.empty() && r.shortName == name)) {
            return &r;
        }
    }
    return nullptr;
}

}  // namespace

CommandLine::Result CommandLine::parse(const std::vector<std::string>& args) {
    Result result;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> value;
        // Only names with two dashes are split, and only at the first equals sign: "--seed=5"
        // becomes "--seed" and "5", and a file name may itself contain "=". The value is copied
        // out before the name is shortened.
        if (const auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name.resize(eq);
        }
        const OptionRow* row = findRow(name);
        if (row == nullptr) {
            result.error =
                (name.rfind("-", 0) == 0 ? "unknown option '" : "unexpected argument '") +
                escapedForMessage(args[i]) + "'";
            return result;
        }
        // What counts is that a value was given, not what it holds, so "--help=" is refused as
        // well.
        if (row->argument.empty() && value) {
            result.error = std::string(row->name) + " takes no value";
            return result;
        }
        // An optional value is taken from the next argument only if that does not begin with a
        // dash. "--autoplay hint" uses up both, while in "--autoplay --rounds 3" the value stays
        // unset and --rounds is read as the next option.
        if (optionalArgument(*row) && !value && i + 1 < args.size() &&
            args[i + 1].rfind('-', 0) != 0) {
            value = args[++i];
        }
        if (!row->argument.empty() && !optionalArgument(*row) && !value) {
            if (i + 1 >= args.size()) {
                result.error = std::string(row->name) + " needs " + std::string(row->argument);
                return result;
            }
            // A required value is taken even if it begins with a dash, so "--seed -5" gets as far
            // as parseSeed and is refused there with a message about the number.
            value = args[++i];
        }
        // Flags and options without their optional value get an empty text. On an error the result
        // still carries the options stored so far, so error has to be looked at first.
        result.error = row->set(result.options, value.value_or(""));
        if (!result.error.empty()) {
            return result;
        }
    }
    // Only the first broken rule is reported. The last one builds on the one before:
    // --kill-at-trick-end needs --rounds, which in turn needs --headless and --autoplay. A count
    // of 0 can stand for "not given" because countOf accepts nothing below 1.
    if (!result.options.script.empty() && !result.options.headless &&
        result.options.screenshot.empty()) {
        result.error = "--script runs only with --headless or --screenshot";
    } else if (result.options.screenshotAt && result.options.screenshot.empty()) {
        result.error = "--at goes only with --screenshot";
    } else if (result.options.screenshotSize && result.options.screenshot.empty()) {
        result.error = "--size goes only with --screenshot";
    } else if (result.options.rounds > 0 &&
               (!result.options.headless || !result.options.autoplay)) {
        result.error = "--rounds runs only with --headless --autoplay";
    } else if (result.options.killAtTrickEnd > 0 && result.options.rounds == 0) {
        result.error = "--kill-at-trick-end runs only with --rounds";
    }
    return result;
}

CommandLine::Result CommandLine::parse(int argc, const char* const* argv) {
    std::vector<std::string> args;
    // By convention argv[0] is the program's name, so the options begin at 1.
    for (int i = 1; i < argc; ++i) {
        args.emplace_back(argv[i]);
    }
    return parse(args);
}

std::string CommandLine::usage() {
    std::ostringstream out;
    out << "Usage: threehands [options]\n\nOptions:\n";
    const auto leftColumn = [](const OptionRow& r) {
        // Four spaces stand in for a short name such as "-h, ", so the long names all start in the
        // same column.
        std::string left = "  " + (r.shortName.empty() ? "    " : std::string(r.shortName) + ", ") +
                           std::string(r.name);
        if (!r.argument.empty()) {
            left += " " + std::string(r.argument);
        }
        return left;
    };
    // The help texts line up one column past the longest option.
    std::size_t width = 0;
    for (const OptionRow& r : rows()) {
        width = std::max(width, leftColumn(r).size());
    }
    for (const OptionRow& r : rows()) {
        const std::string left = leftColumn(r);
        // A help text of several lines keeps to its column.
        std::string help(r.help);
        for (std::size_t at = help.find('\n'); at != std::string::npos;
             at = help.find('\n', at + 1)) {
            // Each later line is pushed in by the width of the left column plus its gap: with a
            // width of 30, 32 spaces follow the line break. The search goes on behind the break,
            // so the same one is not found twice.
            help.insert(at + 1, width + 2, ' ');
        }
        // width is the longest left column, so the subtraction cannot go below zero and at least
        // two spaces remain.
        out << left << std::string(width + 2 - left.size(), ' ') << help << '\n';
    }
    out << "\nFolders:\n"
           "  data   the settings store and the player's files: DIR of --data-dir, else\n"
           "         $XDG_DATA_HOME/threehands (by default ~/.local/share/threehands)\n"
           "  cache  files the game can make again: DIR/cache with --data-dir, else\n"
           "         $XDG_CACHE_HOME/threehands (by default ~/.cache/threehands)\n"
           "\nKeys at the table:\n"
           "  Left, Right     choose a card, or an answer of a question\n"
           "  Enter, Space    play the card, or press what is framed\n"
           "  H               a hint\n"
           "  C               the cards left\n"
           "  L               the last trick\n"
           "  T               a tip for the dealer\n"
           "  M               sound on or off\n"
           "  F1, ?           how to play\n"
           "  Tab, Shift+Tab  the buttons, forward and back (the menu's too)\n"
           "  Escape          asks whether to leave, or closes the round's advert\n";
    return out.str();
}

std::string CommandLine::versionText() {
    return buildVersionLine("threehands");
}

}  // namespace th
