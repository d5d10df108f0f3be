// One line of the rules probe: the text as read, checked, parsed and answered in one line.
#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <string_view>

namespace th {

// The longest request line the probe reads; the rest of a longer line is skipped unread.
inline constexpr std::size_t kMaxLineBytes = 64 * 1024;

// The answer to one request line (without its line break; a trailing carriage return is
// ignored), as one JSON object without a line break: the op's result, or {"error": "..."}
// naming what is wrong. Any text at all is answered; this is the entry point for fuzzing.
[[nodiscard]] std::string answerLine(std::string_view line);

// How reading the next line ended: a line of at most kMaxLineBytes, a longer one (skipped to its
// line break, `line` left empty), or the end of the input.
enum class LineRead { Line, TooLong, End };
LineRead readLine(std::istream& in, std::string& line);

// The answer the probe gives for a line it skipped as too long.
[[nodiscard]] std::string tooLongAnswer();

}  // namespace th
