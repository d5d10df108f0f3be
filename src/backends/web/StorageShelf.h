// Where the browser keeps text under a name (localStorage in the page, memory in tests).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace th {

class StorageShelf {
  public:
    virtual ~StorageShelf() = default;
    // The text under the name; nullopt when there is none (or nothing can be read).
    [[nodiscard]] virtual std::optional<std::string> read(std::string_view name) = 0;
    // Empty when the text was kept; otherwise the browser's reason (a full quota, storage off).
    [[nodiscard]] virtual std::string write(std::string_view name, std::string_view text) = 0;
    // Why nothing can be read or kept at all (storage switched off); empty when it can.
    [[nodiscard]] virtual std::string blocked() { return {}; }
    // What the page's storage holds now, in bytes, to tell a player how full it is.
    [[nodiscard]] virtual std::optional<std::size_t> usedBytes() { return std::nullopt; }
};

}  // namespace th
