// Fixed configuration of the game: stored-key names, coin amounts and the ad ids.
#pragma once

#include <string_view>

namespace th {

struct Constants {
    static constexpr std::string_view cardFace = "card_Face";
    static constexpr std::string_view cardBack = "card_Back";
    static constexpr std::string_view background = "bg";
    static constexpr std::string_view table = "table";

    static constexpr int INIT_CHIPS = 10000;
    static constexpr int AD_REWARD = 1000;

    // Ids our own ad client answers to; they name placements, they are not secrets.
    static constexpr std::string_view ANDROID_APP_ID = "threehands-app";
    static constexpr std::string_view ANDROID_INTERSTITIAL_ADUNIT_ID = "threehands-interstitial";
    static constexpr std::string_view ANDROID_REWARDED_ADUNIT_ID = "threehands-rewarded";
    static constexpr std::string_view ANDROID_BANNER_ADUNIT_ID = "threehands-banner";
};

}  // namespace th
