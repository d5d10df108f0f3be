// The JSON file store: one value saved to "<name>.bin" in the data folder, an array loaded back.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace th {
class DataFolder;
}

namespace th::StorageUtilities {

// A stored file's text as the array it must hold. Nothing for an empty file, malformed JSON or
// a top-level value that is not an array; `error` then says why (empty for an empty file).
[[nodiscard]] std::optional<nlohmann::json> parseStoredArray(std::string_view text,
                                                             std::string& error);
[[nodiscard]] std::optional<nlohmann::json> parseStoredArray(std::string_view text);

// Stateless: make one for a call and drop it.
class StorageHandler {
  public:
    // Runs after the new content is on disk beside the old file, before it replaces it (tests
    // end a save there).
    using BeforeReplace = std::function<void(const std::filesystem::path& written)>;

    explicit StorageHandler(const DataFolder& folder, BeforeReplace beforeReplace = {});

    // Writes beside the old file, flushes to disk and renames over it, so a failed or killed
    // save leaves the previous content whole. Failures are logged as "Excption : ...".
    void SaveData(const nlohmann::json& objectToSave, std::string_view fileName) const;
    // Nothing when there is no file (silently) or it does not hold an array (logged).
    [[nodiscard]] std::optional<nlohmann::json> LoadData(std::string_view fileName) const;

    // Larger files are refused unread; nothing the game stores comes near it.
    static constexpr std::uintmax_t kMaxFileBytes = 4U * 1024U * 1024U;

  private:
    [[nodiscard]] std::optional<std::filesystem::path> pathFor(std::string_view fileName) const;

    const DataFolder& folder_;
    BeforeReplace beforeReplace_;
};

}  // namespace th::StorageUtilities
