// The app's private data folder, where the settings store, the JSON records and icon files live,
// and its cache folder, for files the game can make again.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace th {

class DataFolder {
  public:
    // `what` names the folder in error messages.
    explicit DataFolder(std::filesystem::path root, std::string what = "data folder")
        : root_(std::move(root)), what_(std::move(what)) {}

    // The folder the game uses: the explicit one (--data-dir) when given, else
    // $XDG_DATA_HOME/threehands, else $HOME/.local/share/threehands. Nothing when neither
    // variable gives an absolute path; `error` then says why.
    [[nodiscard]] static std::optional<DataFolder> locate(
        const std::optional<std::filesystem::path>& explicitDir, std::string& error);
    // The same choice from given variable values (empty for unset), without the environment.
    [[nodiscard]] static std::optional<std::filesystem::path> defaultRoot(
        std::string_view xdgDataHome, std::string_view home);

    // The cache folder: DIR/cache with an explicit data folder DIR, so a throw-away data folder
    // keeps its cache with it; else $XDG_CACHE_HOME/threehands, else $HOME/.cache/threehands.
    // Nothing when no absolute path comes of that; `error` then says why.
    [[nodiscard]] static std::optional<DataFolder> locateCache(
        const std::optional<std::filesystem::path>& explicitDataDir, std::string& error);
    // The cache's choice from given variable values (empty for unset), without the environment.
    [[nodiscard]] static std::optional<std::filesystem::path> defaultCacheRoot(
        std::string_view xdgCacheHome, std::string_view home);

    [[nodiscard]] const std::filesystem::path& root() const { return root_; }

    // Makes the folder and its parents when missing; the error message when that fails.
    [[nodiscard]] std::optional<std::string> ensureExists() const;

    // The path of a file directly inside the folder; nothing for a name that is empty, ".",
    // "..", absolute, or holds a separator or a NUL, since such a name would leave the folder.
    [[nodiscard]] std::optional<std::filesystem::path> file(std::string_view name) const;

  private:
    std::filesystem::path root_;
    std::string what_;
};

}  // namespace th
