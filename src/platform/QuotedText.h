// Outside text (a script line, a probe line, a file name) made safe to show in one message line.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace th {

// The longest stretch of outside text a message quotes; the rest is cut with "…".
inline constexpr std::size_t kQuotedTextLimit = 200;

// Control bytes and bytes that are not UTF-8 become \xNN, a backslash becomes \\, and the text is
// cut after `limit` characters so a huge line never floods the terminal.
[[nodiscard]] std::string escapedForMessage(std::string_view text,
                                            std::size_t limit = kQuotedTextLimit);

// The same, in double quotes (a double quote inside becomes \").
[[nodiscard]] std::string quotedForMessage(std::string_view text,
                                           std::size_t limit = kQuotedTextLimit);

}  // namespace th
