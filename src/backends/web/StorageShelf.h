// Where the browser keeps text under a name (localStorage in the page, memory in tests).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace th {

class StorageShelf {
  public:
    virtual ~StorageShelf() = default;
    // The text under the name; nullopt when there is none.
    [[nodiscard]] virtual std::optional<std::string> read(std::string_view name) = 0;
    // Empty when the text was kept; otherwise the browser's reason (a full quota, storage off).
    [[nodiscard]] virtual std::string write(std::string_view name, std::string_view text) = 0;
};

}  // namespace th
