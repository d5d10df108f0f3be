// The diagnostic log: plain lines and warnings, a switch to silence it, and capture for tests.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace th {

class Log {
  public:
    enum class Level { Line, Warning };

    // Plain diagnostic line.
    static void line(std::string_view text);
    static void warning(std::string_view text);

    // The game switches output off at start-up; capture still sees every line.
    static void setEnabled(bool enabled);
    [[nodiscard]] static bool enabled();

    // Tests capture lines whether or not output is on.
    static void startCapture();
    static void stopCapture();
    [[nodiscard]] static const std::vector<std::string>& captured();
    [[nodiscard]] static bool capturedContains(std::string_view fragment);

  private:
    static void write(Level level, std::string_view text);
};

}  // namespace th
