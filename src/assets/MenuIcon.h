// The menu's button icons, numbered as the catalog hands them out.
#pragma once

namespace th {

enum class MenuIcon : int {
    Play = 0,
    PrivateTable = 1,
    Settings = 2,
    Shop = 3,
    Achievements = 4,
    Quests = 5,
    Wheel = 6,
    DailyReward = 7,
    Exit = 8,
    Back = 9,
    Close = 10,
    SoundOn = 11,
    SoundOff = 12,
    Coins = 13,
};

inline constexpr int menuIconCount = 14;

}  // namespace th
