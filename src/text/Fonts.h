// The game's two faces, regular and bold, found once and shared by every label and the art.
#pragma once

#include <string>

#include "text/FontLocator.h"

namespace th {

class Font;

class Fonts {
  public:
    // The app's --font option; takes precedence over THREEHANDS_FONT. Drops loaded faces.
    static void setOverride(const std::string& path);
    // Replaces the whole search (tests point it at empty folders). Drops loaded faces.
    static void setSearch(const FontSearch& search);
    // Back to the environment's search, nothing loaded.
    static void reset();

    // The face for labels, or nullptr when the machine has no usable font (logged once).
    [[nodiscard]] static Font* get(bool bold);

  private:
    static void ensureLoaded();
};

}  // namespace th
