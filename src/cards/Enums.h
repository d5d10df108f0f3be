// The shop's article categories and the turning directions.
#pragma once

namespace th {

struct Enums {
    enum class ThemeItem : int { CardFace = 0, CardBack = 1, Background = 2, Table = 3 };
    enum class Direction : int { ClockWise = 0, AntiClockWise = 1 };
};

}  // namespace th
