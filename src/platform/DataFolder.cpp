// Finds and makes the data and cache folders, and keeps file names from escaping them.
#include "platform/DataFolder.h"

#include <cstdlib>
#include <system_error>

namespace th {
namespace {
// Works out where the game's data and cache go, and builds paths inside them. An explicit folder
// wins and skips the environment; otherwise the locate functions read the variables and hand them
// as plain text to the default functions, which share one rule in xdgRoot. Locating touches no
// disk, so ensureExists has to succeed before a file is written there.
constexpr std::string_view appFolderName = "threehands";

// An unset variable comes back as null, which a string_view must not be built from, so it becomes
// an empty view.
std::string_view environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string_view(value) : std::string_view();
}

// A relative XDG_* variable is invalid and ignored, as the desktop conventions say.
std::optional<std::filesystem::path> xdgRoot(std::string_view xdgValue, std::string_view home,
                                             const std::filesystem::path& underHome) {
    // With "/x" the result is /x/threehands; with the relative "x" the choice falls through to
    // home.
    const std::filesystem::path xdg(xdgValue);
    if (!xdgValue.empty() && xdg.is_absolute()) {
        return xdg / appFolderName;
    }
    const std::filesystem::path homePath(home);
    if (!home.empty() && homePath.is_absolute()) {
        return homePath / underHome / appFolderName;
    }
    return std::nullopt;
}
}  // namespace

std::optional<std::filesystem::path> DataFolder::defaultRoot(std::string_view xdgDataHome,
                                                             std::string_view home) {
    return xdgRoot(xdgDataHome, home, std::filesystem::path(".local") / "share");
}

std::optional<std::filesystem::path> DataFolder::defaultCacheRoot(std::string_view xdgCacheHome,
                                                                  std::string_view home) {
    return xdgRoot(xdgCacheHome, home, ".cache");
}

std::optional<DataFolder> DataFolder::locateCache(
    const std::optional<std::filesystem::path>& explicitDataDir, std::string& error) {
    if (explicitDataDir.has_value()) {
        // An empty path is refused and does not fall back to the environment, so the user's usual
        // folder is not used by surprise.
        if (explicitDataDir->empty()) {
            error = "the data folder given is empty";
            return std::nullopt;
        }
        return DataFolder(*explicitDataDir / "cache", "cache folder");
    }
    auto root = defaultCacheRoot(environment("XDG_CACHE_HOME"), environment("HOME"));
    if (!root.has_value()) {
        error = "cannot find a cache folder: neither XDG_CACHE_HOME nor HOME is an absolute path";
        return std::nullopt;
    }
    return DataFolder(std::move(*root), "cache folder");
}

std::optional<DataFolder> DataFolder::locate(
    const std::optional<std::filesystem::path>& explicitDir, std::string& error) {
    if (explicitDir.has_value()) {
        if (explicitDir->empty()) {
            error = "the data folder given is empty";
            return std::nullopt;
        }
        return DataFolder(*explicitDir);
    }
    auto root = defaultRoot(environment("XDG_DATA_HOME"), environment("HOME"));
    if (!root.has_value()) {
        error = "cannot find a data folder: neither XDG_DATA_HOME nor HOME is an absolute path";
        return std::nullopt;
    }
    return DataFolder(std::move(*root));
}

std::optional<std::string> DataFolder::ensureExists() const {
    std::error_code code;
    // A folder that is already there is no error.
    std::filesystem::create_directories(root_, code);
    if (code) {
        return "cannot create the " + what_ + " " + root_.string() + ": " + code.message();
    }
    // A query that itself fails also gives false and ends in the same message.
    if (!std::filesystem::is_directory(root_, code)) {
        return "the " + what_ + " " + root_.string() + " is not a directory";
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> DataFolder::file(std::string_view name) const {
    if (name.empty() || name == "." || name == "..") {
        return std::nullopt;
    }
    // The length 3 is spelled out because the literal holds a NUL, where a view built without it
    // would stop. An absolute path needs no test of its own, as it holds a separator.
    if (name.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos) {
        return std::nullopt;
    }
    return root_ / std::filesystem::path(name);
}

}  // namespace th
