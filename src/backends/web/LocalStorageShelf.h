// The page's localStorage as a shelf: synchronous, so a write is done when the call returns.
#pragma once

#include "backends/web/StorageShelf.h"

namespace th {

class LocalStorageShelf final : public StorageShelf {
  public:
    // Asks the browser to keep the game's storage through a shortage of space.
    LocalStorageShelf();
    [[nodiscard]] std::optional<std::string> read(std::string_view name) override;
    [[nodiscard]] std::string write(std::string_view name, std::string_view text) override;
    [[nodiscard]] std::string blocked() override;
    [[nodiscard]] std::optional<std::size_t> usedBytes() override;
};

}  // namespace th
