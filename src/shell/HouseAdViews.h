// The scene objects of a house advert: the banner at the top, or a full-screen advert over
// everything with its close mark (and, for a video, the countdown).
#pragma once

#include <string>

#include "platform/AdClient.h"
#include "platform/Picture.h"

namespace th {

class AdView;
class Engine;

class HouseAdViews {
  public:
    static constexpr float kBannerWidth = 728.0F;
    static constexpr float kBannerHeight = 90.0F;
    // The picture of a full-screen advert.
    static constexpr float kFullPictureWidth = 1600.0F;
    static constexpr float kFullPictureHeight = 900.0F;
    // Over the screens' panels and questions, under the loading screen.
    static constexpr int kBannerOrder = 700;
    // Over the loading screen, under the toasts that tell the player about the advert.
    static constexpr int kFullScreenOrder = 950;

    // On the current screen, going with it. A link opens when the banner is pressed.
    static AdView& banner(Engine& engine, PictureRef picture, const std::string& link);
    // Kept across screen loads until the player closes it.
    static AdView& fullScreen(Engine& engine, AdKind kind, PictureRef picture);
    // A full-screen advert covers the screen: the back key is the advert's, not the screen's.
    [[nodiscard]] static bool fullScreenShown(const Engine& engine);
    // Closes the round's advert by its close mark, as a person would once the mark shows;
    // true when no advert stands in the way (any more).
    static bool closeRoundAdvert(Engine& engine);
};

}  // namespace th
