// A copy of the player's data folder for a run that must not change it (a screenshot).
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace th {

// The store and the saved lists are copied into a new temporary folder (or nothing is, when the
// player has none yet); the folder and everything the run wrote there go with this object.
class ThrowawayStore {
  public:
    // Nothing, with `error` set, when the temporary folder cannot be made or a file copied.
    [[nodiscard]] static std::optional<ThrowawayStore> copyOf(
        const std::filesystem::path& playerFolder, std::string& error);

    ~ThrowawayStore();
    ThrowawayStore(ThrowawayStore&& other) noexcept;
    ThrowawayStore& operator=(ThrowawayStore&& other) noexcept;
    ThrowawayStore(const ThrowawayStore&) = delete;
    ThrowawayStore& operator=(const ThrowawayStore&) = delete;

    [[nodiscard]] const std::filesystem::path& folder() const { return folder_; }

  private:
    explicit ThrowawayStore(std::filesystem::path folder) : folder_(std::move(folder)) {}
    void removeFolder() noexcept;
    std::filesystem::path folder_;
};

}  // namespace th
