// Finding the user's pictures folder the way the desktop names it.
#include "shell/PicturesFolder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

namespace th {
namespace {
namespace fs = std::filesystem;

// Picks an existing folder to start from, trying candidates from the most specific to the root.
// locate() gathers the environment and the text of user-dirs.dirs and hands both to choose(),
// which looks only at those values and at the disk. Candidates go through isFolder, which uses the
// error-code form of is_directory, so a path that cannot be examined counts as no folder instead
// of throwing.
bool isFolder(const fs::path& path) {
    std::error_code failed;
    return !path.empty() && fs::is_directory(path, failed);
}

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

// The value of XDG_PICTURES_DIR="..." with $HOME put in; "" when the line is missing.
std::string picturesLine(std::string_view home, std::string_view userDirs) {
    std::istringstream lines{std::string(userDirs)};
    const std::string key = "XDG_PICTURES_DIR=\"";
    for (std::string line; std::getline(lines, line);) {
        // The size test matters for a line that is only the key: its own opening quote would
        // otherwise pass as the closing one.
        if (line.rfind(key, 0) != 0 || line.size() < key.size() + 1 || line.back() != '"') {
            continue;
        }
        std::string value = line.substr(key.size(), line.size() - key.size() - 1);
        if (value.rfind("$HOME", 0) == 0) {
            // "$HOME" is five characters, so "$HOME/Bilder" with home "/home/u" becomes
            // "/home/u/Bilder".
            value = std::string(home) + value.substr(5);
        }
        return value.empty() || value.front() != '/' ? std::string() : value;
    }
    return {};
}
}  // namespace

fs::path PicturesFolder::choose(std::string_view home, std::string_view userDirs) {
    if (const std::string named = picturesLine(home, userDirs); isFolder(named)) {
        return named;
    }
    // With an empty home the joined path would be a relative "Pictures", looked up in the working
    // directory.
    if (!home.empty() && isFolder(fs::path(home) / "Pictures")) {
        return fs::path(home) / "Pictures";
    }
    if (isFolder(fs::path(home))) {
        return fs::path(home);
    }
    return "/";
}

fs::path PicturesFolder::locate() {
    const std::string home = variable("HOME");
    std::string config = variable("XDG_CONFIG_HOME");
    if (config.empty() || config.front() != '/') {
        config = home.empty() ? std::string() : home + "/.config";
    }
    std::string userDirs;
    if (!config.empty()) {
        std::ifstream in(fs::path(config) / "user-dirs.dirs");
        std::ostringstream text;
        // A missing file inserts nothing and only sets the fail bit of text, so userDirs stays
        // empty and choose() falls back.
        text << in.rdbuf();
        userDirs = text.str();
    }
    return choose(home, userDirs);
}

}  // namespace th
