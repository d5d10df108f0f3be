// UTF-8 to code points for the lettering; broken bytes become a replacement mark, never a crash.
#pragma once

#include <string>
#include <string_view>

namespace th {

class Utf8 {
  public:
    static constexpr char32_t replacement = 0xFFFD;

    // Decodes the whole text; malformed or truncated sequences yield one `replacement` each.
    [[nodiscard]] static std::u32string decode(std::string_view text);
};

}  // namespace th
