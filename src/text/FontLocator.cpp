// Finding font files: the player's choice, then DejaVu Sans, then whatever the system has.
#include "text/FontLocator.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>

namespace th {

namespace {

namespace fs = std::filesystem;

// A font folder is small; a runaway tree (a mount loop, a huge share) must not stall start-up.
constexpr int maxScannedEntries = 20000;

// Lists font files worth trying, best first, and leaves opening them to the caller.
// fromEnvironment lays the environment's choices over the defaults in FontSearch; preferred then
// lists the named paths without looking at the disk, and scanned walks the search folder. For
// bold, other faces stay in the list behind the bold ones, so a missing bold file still leaves
// candidates.
std::string lowerCase(std::string text) {
    // Taken as unsigned char because tolower is undefined for negative values, which plain char
    // may give for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool isTrueType(const fs::path& path) {
    return lowerCase(path.extension().string()) == ".ttf";
}

bool looksBold(const std::string& name) {
    return lowerCase(name).find("bold") != std::string::npos;
}

bool looksPlain(const std::string& name) {
    const std::string lower = lowerCase(name);
    for (const char* style : {"bold", "italic", "oblique", "light", "mono", "math"}) {
        if (lower.find(style) != std::string::npos) {
            return false;
        }
    }
    return true;
}

std::vector<std::string> scan(const std::string& root) {
    std::vector<std::string> found;
    std::error_code error;
    if (root.empty() || !fs::is_directory(root, error)) {
        return found;
    }
    fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, error);
    int seen = 0;
    // The limit counts every entry, not just fonts. A failed step ends the walk but keeps what was
    // found so far.
    for (; !error && it != fs::recursive_directory_iterator() && seen < maxScannedEntries;
         it.increment(error), ++seen) {
        if (it->is_regular_file(error) && isTrueType(it->path())) {
            found.push_back(it->path().string());
        }
    }
    // Directory order is unspecified; sorting makes the choice repeatable.
    std::sort(found.begin(), found.end());
    return found;
}

void appendIf(std::vector<std::string>& list, const std::string& path) {
    if (!path.empty() && std::find(list.begin(), list.end(), path) == list.end()) {
        list.push_back(path);
    }
}

}  // namespace

FontSearch FontLocator::fromEnvironment() {
    FontSearch search;
    if (const char* chosen = std::getenv("THREEHANDS_FONT"); chosen != nullptr) {
        search.overridePath = chosen;
    }
    // An empty value is ignored here, keeping the default root, while an empty font path above is
    // dropped later by appendIf.
    if (const char* root = std::getenv("THREEHANDS_FONT_DIR"); root != nullptr && *root != '\0') {
        search.searchRoot = root;
    }
    return search;
}

std::string FontLocator::boldSibling(const std::string& path) {
    const fs::path original(path);
    if (looksBold(original.filename().string())) {
        return path;
    }
    fs::path sibling = original;
    // "Sans.ttf" becomes "Sans-Bold.ttf"; nothing checks that the file exists.
    sibling.replace_filename(original.stem().string() + "-Bold" + original.extension().string());
    return sibling.string();
}

std::vector<std::string> FontLocator::preferred(const FontSearch& search, bool bold) {
    std::vector<std::string> list;
    if (bold && !search.overridePath.empty()) {
        appendIf(list, boldSibling(search.overridePath));
    }
    // If the chosen file is itself bold, its sibling is the same path and appendIf skips this
    // repeat.
    appendIf(list, search.overridePath);
    appendIf(list, bold ? search.boldPath : search.regularPath);
    if (bold) {
        appendIf(list, search.regularPath);
    }
    return list;
}

std::vector<std::string> FontLocator::scanned(const FontSearch& search, bool bold) {
    std::vector<std::string> list;
    const std::vector<std::string> found = scan(search.searchRoot);
    // Plain upright faces first (bold ones first for bold), then anything that is a font at all.
    for (const std::string& path : found) {
        const std::string name = fs::path(path).filename().string();
        if (bold ? looksBold(name) : looksPlain(name)) {
            appendIf(list, path);
        }
    }
    // Adds what the first pass left out: A-Bold, A-Italic and A come out as A, A-Bold, A-Italic
    // for a regular face.
    for (const std::string& path : found) {
        appendIf(list, path);
    }
    return list;
}

}  // namespace th
