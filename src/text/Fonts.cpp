// Loading the regular and bold faces on first use.
#include "text/Fonts.h"

#include <memory>
#include <optional>

#include "platform/Log.h"
#include "text/Font.h"

namespace th {

namespace {

// Keeps one font search and the two faces found with it for the whole program, and loads them on
// the first request. Fonts::get calls ensureLoaded, which takes the search from the environment
// unless one was set, and tries the named files before the directory scan. setOverride, setSearch
// and reset change the search and destroy the loaded faces, so a Font pointer handed out earlier
// dangles after a call to one of them.
struct State {
    std::optional<FontSearch> search;
    bool loaded = false;
    std::unique_ptr<Font> regular;
    std::unique_ptr<Font> bold;
};

State& state() {
    static State instance;
    return instance;
}

std::unique_ptr<Font> firstOf(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        if (auto font = Font::load(path)) {
            return font;
        }
    }
    return nullptr;
}

std::unique_ptr<Font> firstUsable(const FontSearch& search, bool bold) {
    if (auto font = firstOf(FontLocator::preferred(search, bold))) {
        return font;
    }
    return firstOf(FontLocator::scanned(search, bold));
}

void dropFaces(State& s) {
    s.loaded = false;
    s.regular.reset();
    s.bold.reset();
}

}  // namespace

void Fonts::setOverride(const std::string& path) {
    State& s = state();
    // Starts from the environment's search so that its other paths stay in force and only the
    // override changes.
    if (!s.search) {
        s.search = FontLocator::fromEnvironment();
    }
    s.search->overridePath = path;
    dropFaces(s);
}

void Fonts::setSearch(const FontSearch& search) {
    State& s = state();
    s.search = search;
    dropFaces(s);
}

void Fonts::reset() {
    State& s = state();
    s.search.reset();
    dropFaces(s);
}

void Fonts::ensureLoaded() {
    State& s = state();
    if (s.loaded) {
        return;
    }
    // Set before the search runs, so a failed search is not repeated, nor its warning logged
    // again, on each get().
    s.loaded = true;
    if (!s.search) {
        s.search = FontLocator::fromEnvironment();
    }
    s.regular = firstUsable(*s.search, false);
    if (!s.regular) {
        Log::warning("No usable font found (THREEHANDS_FONT, DejaVu Sans, any .ttf under " +
                     s.search->searchRoot +
                     "): text is drawn empty; install fonts-dejavu-core or pass --font FILE");
        return;
    }
    if (!s.search->overridePath.empty() && s.regular->path() != s.search->overridePath) {
        Log::warning("Font " + s.search->overridePath + " is not usable; using " +
                     s.regular->path());
    }
    s.bold = firstUsable(*s.search, true);
}

Font* Fonts::get(bool bold) {
    ensureLoaded();
    State& s = state();
    // ensureLoaded looks for bold only once regular has loaded, so null comes back exactly when
    // regular is missing.
    if (bold && s.bold) {
        return s.bold.get();
    }
    return s.regular.get();
}

}  // namespace th
