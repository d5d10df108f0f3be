// Copies the files a run reads from the data folder into a temporary folder, removed afterwards.
#include "app/ThrowawayStore.h"

#include <stdlib.h>

#include <array>
#include <string_view>
#include <system_error>

#include "shell/MenuBehavior.h"

namespace th {
namespace {

namespace fs = std::filesystem;

// The settings store with its write-ahead log (which may hold the last commits), and the lists.
std::array<std::string, 3> copiedNames() {
    return {"settings.sqlite3", "settings.sqlite3-wal",
            std::string(MenuBehavior::kStoredListName) + ".bin"};
}

}  // namespace

// The result owns a folder of its own: mkdtemp replaces the six X's inside name's buffer with
// letters that make a new, unused folder name, and creates it.
std::optional<ThrowawayStore> ThrowawayStore::copyOf(const fs::path& playerFolder,
                                                     std::string& error) {
    std::error_code code;
    std::string name = (fs::temp_directory_path(code) / "threehands-XXXXXX").string();
    if (code || ::mkdtemp(name.data()) == nullptr) {
        error = "cannot make a temporary folder for the screenshot's copy of the store";
        return std::nullopt;
    }
    // From here the folder has an owner, so the early return on a failed copy also removes the
    // folder and whatever was copied before it.
    ThrowawayStore copy{fs::path(name)};
    for (const std::string& file : copiedNames()) {
        const fs::path from = playerFolder / file;
        // A file that is not there is no error: a player without a store yet gets an empty folder.
        if (!fs::is_regular_file(from, code)) {
            continue;
        }
        if (!fs::copy_file(from, copy.folder_ / file, code)) {
            error = "cannot copy " + from.string() + " for the screenshot: " + code.message();
            return std::nullopt;
        }
    }
    return copy;
}

ThrowawayStore::ThrowawayStore(ThrowawayStore&& other) noexcept
    : folder_(std::move(other.folder_)) {
    // A moved-from path may still hold its old text. Without this, returning the copy from copyOf
    // would let the emptied local's destructor delete the folder just handed over.
    other.folder_.clear();
}

ThrowawayStore& ThrowawayStore::operator=(ThrowawayStore&& other) noexcept {
    if (this != &other) {
        // The folder held so far is deleted before the new one is taken over; the self-assignment
        // check keeps an object from deleting its own.
        removeFolder();
        folder_ = std::move(other.folder_);
        other.folder_.clear();
    }
    return *this;
}

ThrowawayStore::~ThrowawayStore() {
    removeFolder();
}

void ThrowawayStore::removeFolder() noexcept {
    if (!folder_.empty()) {
        // Runs from the destructor, so a folder that cannot be removed is left behind silently.
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
}

}  // namespace th
