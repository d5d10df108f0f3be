// The app's command line: the options, their parsing and the help text.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/LocalClock.h"

namespace th {

struct Options {
    bool help = false;
    bool version = false;
    bool headless = false;
    std::string script;
    std::optional<std::uint64_t> seed;
    std::optional<std::filesystem::path> dataDir;
    // The player's seat plays itself; with --headless, for `rounds` rounds (0: until stopped).
    bool autoplay = false;
    // ... by taking the Hint at every decision instead of the opponents' rules.
    bool autoplayHint = false;
    int rounds = 0;
    // The screen that opens first, spelt as registered whatever the case typed.
    std::string screen = "Menu";
    // Without a window: a PNG of the first screen `screenshotAt` seconds in, then exit.
    std::string screenshot;
    std::optional<double> screenshotAt;
    // The picture's width and height in pixels (1920x1080 when not given).
    std::optional<std::pair<int, int>> screenshotSize;
    // A PNG of all the generated art, then exit.
    std::string assetSheet;
    // The device's local time at start (the daily rewards read it); it runs on from there.
    std::optional<LocalDateTime> now;
    // The TrueType font for every label instead of the default; checked to be a readable file.
    std::string font;
    // The window's renderer: auto (the cheapest that works), software, opengl or opengles2.
    std::string renderer = "auto";
    // Prints the steady clock and the process's CPU time when the window shows and when its
    // first frame is drawn, for the start-up benchmark.
    bool markStartup = false;
    // For the kill soak: the process kills itself right after the Nth round record written
    // while a complete trick waits to be swept (0: never).
    int killAtTrickEnd = 0;
};

class CommandLine {
  public:
    struct Result {
        Options options;
        // One line naming the bad option or argument; empty when all is well.
        std::string error;
    };

    [[nodiscard]] static Result parse(const std::vector<std::string>& args);
    [[nodiscard]] static Result parse(int argc, const char* const* argv);
    [[nodiscard]] static std::string usage();
    // "threehands 0.1 (commit 1a2b3c4d5e6f)"; the commit only when the build knew it.
    [[nodiscard]] static std::string versionText();
};

}  // namespace th
