// Renames within the same folder, so the move is atomic and never copies the player's data.
#include "services/store/BrokenStoreFiles.h"

#include <array>
#include <system_error>

#include "platform/DateTimeText.h"

namespace th {
namespace {
// 20261222T221500 from the round-trip text's 2026-12-22T22:15:00.
std::string compactStamp(const LocalDateTime& when) {
    std::string stamp;
    // The first 19 characters are the date, the T and the time to the second (10 + 1 + 8). Without
    // two hyphens and two colons, 15 remain.
    for (const char c : DateTimeText::format(when).substr(0, 19)) {
        if (c != '-' && c != ':') {
            stamp += c;
        }
    }
    return stamp;
}

// Looks at the link itself and does not follow it, so a dangling symlink still counts as a taken
// name.
bool isPresent(const std::filesystem::path& path) {
    std::error_code code;
    return std::filesystem::symlink_status(path, code).type() !=
           std::filesystem::file_type::not_found;
}

// Appends to the file name as plain text; the / operator would make the suffix a new path
// component.
std::filesystem::path withSuffix(const std::filesystem::path& path, std::string_view suffix) {
    std::filesystem::path result = path;
    result += suffix;
    return result;
}
}  // namespace

// Only picks a name and reserves nothing, so the rename should follow at once.
std::filesystem::path BrokenStoreFiles::asideName(const std::filesystem::path& storeFile,
                                                  const LocalDateTime& when) {
    const std::filesystem::path base = withSuffix(storeFile, ".broken-" + compactStamp(when));
    std::filesystem::path candidate = base;
    // A leftover -wal also makes a name taken, since the journal moved later would land on it.
    // Numbers start at 2 and replace each other: base, base-2, base-3, not base-2-3.
    for (int n = 2; isPresent(candidate) || isPresent(withSuffix(candidate, "-wal")); ++n) {
        candidate = base;
        candidate += '-';
        candidate += std::to_string(n);
    }
    return candidate;
}

std::variant<std::filesystem::path, std::string> BrokenStoreFiles::moveAside(
    const std::filesystem::path& storeFile, const LocalDateTime& when) {
    const std::filesystem::path target = asideName(storeFile, when);
    std::error_code code;
    std::filesystem::rename(storeFile, target, code);
    // The main file goes first; if it cannot move, the journals have not been touched.
    if (code) {
        return "cannot move " + storeFile.string() + " to " + target.string() + ": " +
               code.message();
    }
    for (const std::string_view journal : std::array<std::string_view, 2>{"-wal", "-shm"}) {
        const auto from = withSuffix(storeFile, journal);
        // A store may have no journals, so a missing one is skipped and is not a failure.
        if (!isPresent(from)) {
            continue;
        }
        // A journal left behind would be replayed into the fresh store, so this must not fail.
        std::filesystem::rename(from, withSuffix(target, journal), code);
        if (code) {
            return "cannot move " + from.string() + " aside: " + code.message();
        }
    }
    return target;
}

}  // namespace th
