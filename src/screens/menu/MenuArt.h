// The menu's own pictures: panels, button faces, toggles, the slider and the dimmer, drawn once.
#pragma once

#include <cstdint>

#include "platform/Picture.h"

namespace th {

class MenuArt {
  public:
    enum class Face : std::uint8_t { Green, Blue, Red, Gold, Grey };

    // A dark rounded panel with a gold rim, drawn at the size it is shown.
    [[nodiscard]] static PictureRef panel(int width, int height);
    // A glossy rounded button face.
    [[nodiscard]] static PictureRef button(Face face, int width, int height);
    // The name plate of the player's badge.
    [[nodiscard]] static PictureRef badge(int width, int height);
    // Black at the given opacity, stretched over the screen behind a question.
    [[nodiscard]] static PictureRef dimmer(std::uint8_t alpha);
    [[nodiscard]] static PictureRef toggleBox();
    [[nodiscard]] static PictureRef toggleTick();
    [[nodiscard]] static PictureRef sliderTrack(int width);
    [[nodiscard]] static PictureRef sliderKnob();
    // A strip of light behind the menu's title.
    [[nodiscard]] static PictureRef glow(int width, int height);
    // The red dot on an icon while a reward waits behind it.
    [[nodiscard]] static PictureRef dot();
};

}  // namespace th
