// The browser's two faces, regular and bold, made once and shared by every label and the art.
#include <memory>

#include "text/Font.h"
#include "text/Fonts.h"

namespace th {

namespace {

struct Faces {
    std::unique_ptr<Font> regular;
    std::unique_ptr<Font> bold;
};

Faces& faces() {
    static Faces instance;
    return instance;
}

}  // namespace

// The page decides the faces (it ships and loads them); a file named on a command line has
// nowhere to come from.
void Fonts::setOverride(const std::string& /*path*/) {}
void Fonts::setSearch(const FontSearch& /*search*/) {}

void Fonts::reset() {
    faces() = Faces{};
}

void Fonts::ensureLoaded() {
    Faces& f = faces();
    if (!f.regular) {
        f.regular = std::move(Font::load("DejaVu Sans").font);
        f.bold = std::move(Font::load("DejaVu Sans Bold").font);
    }
}

Font* Fonts::get(bool bold) {
    ensureLoaded();
    return bold ? faces().bold.get() : faces().regular.get();
}

}  // namespace th
