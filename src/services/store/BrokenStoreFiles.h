// Moves a damaged store file and its journal files aside, so a fresh store never overwrites them.
#pragma once

#include <filesystem>
#include <string>
#include <variant>

#include "platform/LocalClock.h"

namespace th {

class BrokenStoreFiles {
  public:
    // The new path of the main file, or the reason the move failed. The name says when it broke:
    // settings.sqlite3.broken-20261222T221500 (with -2, -3, ... when that name is taken); the
    // -wal and -shm files follow it as <new name>-wal and <new name>-shm.
    [[nodiscard]] static std::variant<std::filesystem::path, std::string> moveAside(
        const std::filesystem::path& storeFile, const LocalDateTime& when);

    // The first free name for the broken copy of storeFile at that moment.
    [[nodiscard]] static std::filesystem::path asideName(const std::filesystem::path& storeFile,
                                                         const LocalDateTime& when);
};

}  // namespace th
