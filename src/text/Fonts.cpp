// Loading the regular and bold faces on first use, falling back past files that do not load.
#include "text/Fonts.h"

#include <memory>
#include <optional>
#include <set>

#include "platform/Log.h"
#include "platform/QuotedText.h"
#include "text/Font.h"

namespace th {

namespace {

struct State {
    std::optional<FontSearch> search;
    bool loaded = false;
    std::unique_ptr<Font> regular;
    std::unique_ptr<Font> bold;
    std::set<std::string> reported;  // files already named in the log, so each gets one line
};

State& state() {
    static State instance;
    return instance;
}

// The first file in the search that failed for a reason worth telling the player.
struct Failure {
    std::string path;
    std::string reason;
};

struct Found {
    std::unique_ptr<Font> font;
    std::optional<Failure> failure;
};

// A guessed file that is not there (a bold sibling, the default) is no news; one the player
// named, or one that is there but broken, is.
bool worthTelling(const FontSearch& search, const std::string& path, const std::string& reason) {
    return path == search.overridePath || reason != "no such file";
}

void tryEach(const FontSearch& search, const std::vector<std::string>& paths, Found& found) {
    for (const std::string& path : paths) {
        FontLoad load = Font::load(path);
        if (load.font) {
            found.font = std::move(load.font);
            return;
        }
        if (!found.failure && worthTelling(search, path, load.error)) {
            found.failure = Failure{path, load.error};
        }
    }
}

Found firstUsable(const FontSearch& search, bool bold) {
    Found found;
    tryEach(search, FontLocator::preferred(search, bold), found);
    if (!found.font) {
        tryEach(search, FontLocator::scanned(search, bold), found);
    }
    return found;
}

void dropFaces(State& s) {
    s.loaded = false;
    s.regular.reset();
    s.bold.reset();
    s.reported.clear();
}

// One line for a file that did not load, naming the face used instead.
void reportFallback(State& s, const Found& found) {
    if (!found.failure || !found.font || s.reported.count(found.failure->path) != 0) {
        return;
    }
    s.reported.insert(found.failure->path);
    Log::warning("Font " + quotedForMessage(found.failure->path) + " is not usable (" +
                 found.failure->reason + "); using " + quotedForMessage(found.font->path()));
}

void reportNoFont(const State& s, const Found& found) {
    const std::string first =
        found.failure ? quotedForMessage(found.failure->path) + ": " + found.failure->reason + "; "
                      : std::string();
    Log::warning("No usable font found (" + first +
                 "tried THREEHANDS_FONT, DejaVu Sans, any .ttf under " +
                 quotedForMessage(s.search->searchRoot) +
                 "): text is drawn empty; install fonts-dejavu-core or pass --font FILE");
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
    s.loaded = true;
    if (!s.search) {
        s.search = FontLocator::fromEnvironment();
    }
    Found regular = firstUsable(*s.search, false);
    if (!regular.font) {
        reportNoFont(s, regular);
        return;
    }
    reportFallback(s, regular);
    s.regular = std::move(regular.font);
    Found bold = firstUsable(*s.search, true);
    reportFallback(s, bold);
    s.bold = std::move(bold.font);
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
