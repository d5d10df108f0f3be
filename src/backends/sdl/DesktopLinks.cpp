// SDL_OpenURL for opening, the XDG association files for asking.
#include "backends/sdl/DesktopLinks.h"

#include <SDL.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/Log.h"
#include "platform/QuotedText.h"

namespace th {
namespace {

// An unset variable and an empty one look the same to the caller, and associationFiles uses its
// defaults for both.
std::string env(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

// Changes only A to Z, so the result does not depend on the locale.
std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return out;
}

}  // namespace

bool DesktopLinks::open(const std::string& url) {
    // A link never starts with '-', so the opener cannot take it for one of its options.
    if (url.empty() || url.front() == '-' || SDL_OpenURL(url.c_str()) != 0) {
        Log::line("Could not open the link " + quotedForMessage(url) + ": " + SDL_GetError());
        return false;
    }
    return true;
}

bool DesktopLinks::fileNamesHandler(std::string_view text, std::string_view scheme) {
    // The equals sign is part of the key, so asking for mail does not match a line for mailto.
    const std::string key = "x-scheme-handler/" + lower(scheme) + "=";
    std::istringstream lines{std::string(text)};
    std::string line;
    while (std::getline(lines, line)) {
        if (line.starts_with(key)) {
            const std::string value = line.substr(key.size());
            // A line such as x-scheme-handler/mailto=; names no program, so it does not count and
            // the search goes on.
            if (value.find_first_not_of("; \t\r") != std::string::npos) {
                return true;
            }
        }
    }
    return false;
}

// Lists the files to look in, the user's before the system's, without checking that they exist.
// With only `home` set to /home/a, the config file comes first, followed by two files for each of
// /home/a/.local/share, /usr/local/share and /usr/share, seven in all. With neither a home nor
// other paths, the four system files remain.
std::vector<std::string> DesktopLinks::associationFiles(std::string_view configHome,
                                                        std::string_view dataHome,
                                                        std::string_view dataDirs,
                                                        std::string_view home) {
    const std::string homeDir(home);
    const std::string config = !configHome.empty() ? std::string(configHome)
                               : homeDir.empty()   ? std::string()
                                                   : homeDir + "/.config";
    std::vector<std::string> dataRoots;
    if (!dataHome.empty()) {
        dataRoots.emplace_back(dataHome);
    } else if (!homeDir.empty()) {
        dataRoots.push_back(homeDir + "/.local/share");
    }
    std::stringstream dirs{dataDirs.empty() ? std::string("/usr/local/share:/usr/share")
                                            : std::string(dataDirs)};
    for (std::string dir; std::getline(dirs, dir, ':');) {
        // Doubled colons leave empty entries, which would otherwise turn into paths from the root
        // folder.
        if (!dir.empty()) {
            dataRoots.push_back(dir);
        }
    }
    std::vector<std::string> files;
    if (!config.empty()) {
        files.push_back(config + "/mimeapps.list");
    }
    for (const std::string& root : dataRoots) {
        files.push_back(root + "/applications/mimeapps.list");
        files.push_back(root + "/applications/mimeinfo.cache");
    }
    return files;
}

bool DesktopLinks::handles(std::string_view scheme) {
    const std::string s = lower(scheme);
    // Web links are taken as handled without reading any file.
    if (s == "http" || s == "https") {
        return true;
    }
    for (const std::string& file : associationFiles(env("XDG_CONFIG_HOME"), env("XDG_DATA_HOME"),
                                                    env("XDG_DATA_DIRS"), env("HOME"))) {
        std::ifstream in(file);
        // Many of the listed files are usually absent, so one that cannot be opened is passed
        // over. Nothing is remembered between calls: each one reads the files anew until a handler
        // is found.
        if (!in) {
            continue;
        }
        std::ostringstream text;
        text << in.rdbuf();
        if (fileNamesHandler(text.str(), s)) {
            return true;
        }
    }
    return false;
}

}  // namespace th
