// The app's private data folder, where the settings store, the JSON records and icon files live.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace th {

class DataFolder {
  public:
    explicit DataFolder(std::filesystem::path root) : root_(std::move(root)) {}

    // The folder the game uses: the explicit one (--data-dir) when given, else
    // $XDG_DATA_HOME/threehands, else $HOME/.local/share/threehands. Nothing when neither
    // variable gives an absolute path; `error` then says why.
    [[nodiscard]] static std::optional<DataFolder> locate(
        const std::optional<std::filesystem::path>& explicitDir, std::string& error);
    // The same choice from given variable values (empty for unset), without the environment.
    [[nodiscard]] static std::optional<std::filesystem::path> defaultRoot(
        std::string_view xdgDataHome, std::string_view home);

    [[nodiscard]] const std::filesystem::path& root() const { return root_; }

    // Makes the folder and its parents when missing; the error message when that fails.
    [[nodiscard]] std::optional<std::string> ensureExists() const;

    // The path of a file directly inside the folder; nothing for a name that is empty, ".",
    // "..", absolute, or holds a separator or a NUL, since such a name would leave the folder.
    [[nodiscard]] std::optional<std::filesystem::path> file(std::string_view name) const;

  private:
    std::filesystem::path root_;
};

}  // namespace th
