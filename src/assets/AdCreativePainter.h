// The house adverts drawn in code, shown when the ad feed is out of reach: the fortune wheel,
// the theme shop and the daily reward, as a banner, an interstitial and a rewarded "video".
#pragma once

#include <string_view>

#include "platform/Picture.h"

namespace th {

class AdCreativePainter {
  public:
    enum class Feature : int { Wheel = 0, Shop = 1, DailyReward = 2 };
    static constexpr int kFeatureCount = 3;

    static constexpr int kBannerWidth = 728;
    static constexpr int kBannerHeight = 90;
    // The banner's smallest lettering, in its pixels: the banner is shown at its own size on the
    // canvas, so this reads at 11 pixels on a phone.
    static constexpr int kBannerLettering = 31;
    static constexpr int kFullWidth = 1280;
    static constexpr int kFullHeight = 720;

    [[nodiscard]] static Picture banner(Feature feature);
    [[nodiscard]] static Picture interstitial(Feature feature);
    // The video's picture: the feature with a play mark, under which the countdown runs.
    [[nodiscard]] static Picture video(Feature feature);
    // The round close mark of a full-screen advert.
    [[nodiscard]] static Picture closeMark();

    [[nodiscard]] static std::string_view headline(Feature feature);
};

}  // namespace th
