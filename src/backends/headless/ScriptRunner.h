// Runs a headless script: one command a line (tap, back, wait, expect, dump, log, screenshot).
#pragma once

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

namespace th {

class HeadlessDriver;

struct ScriptResult {
    bool ok = true;
    int line = 0;  // the failing line, 1-based; 0 when the script ran through
    std::string message;
};

class ScriptRunner {
  public:
    // Writes a picture of the current frame to the file; returns an error text or "".
    using ScreenshotHook = std::function<std::string(const std::string& file)>;

    // No command comes near this; a longer line is refused without being held whole.
    static constexpr std::size_t kLongestLine = 64 * 1024;

    ScriptRunner(HeadlessDriver& driver, std::ostream& out);

    void setScreenshotHook(ScreenshotHook hook) { screenshot_ = std::move(hook); }

    [[nodiscard]] ScriptResult run(std::istream& script);
    [[nodiscard]] ScriptResult runFile(const std::string& path);
    // One line; an error text, or "" when it went through.
    [[nodiscard]] std::string runLine(std::string_view line);

  private:
    [[nodiscard]] std::string tap(std::string_view args);
    [[nodiscard]] std::string wait(std::string_view args);
    [[nodiscard]] std::string expect(std::string_view args);
    [[nodiscard]] std::string backspace(std::string_view args);
    [[nodiscard]] std::string key(std::string_view args);
    [[nodiscard]] std::string clock(std::string_view args);
    [[nodiscard]] static bool stepsFrames(std::string_view command);
    [[nodiscard]] std::string pointerAt(std::string_view command, std::string_view args);
    [[nodiscard]] std::string pointerFor(std::string_view command, std::string_view args);
    [[nodiscard]] std::string log(std::string_view args);
    [[nodiscard]] std::string screenshot(std::string_view args);

    HeadlessDriver& driver_;
    std::ostream& out_;
    ScreenshotHook screenshot_;
};

}  // namespace th
