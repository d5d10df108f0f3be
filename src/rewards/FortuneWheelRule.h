// The fortune wheel's rule: the twelve sectors, where a drawn sector stops the wheel, what that
// resting angle pays, and the eased turn that takes the wheel there.
#pragma once

#include <array>

namespace th {

class Random;

class FortuneWheelRule {
  public:
    static constexpr int kSectors = 12;
    static constexpr float kSpinSeconds = 4.0F;
    // Five full turns and a twelve-degree offset, turning in the negative direction.
    static constexpr float kTurns = 1800.0F;
    static constexpr float kOffset = 12.0F;
    // 30, 60, ..., 360 degrees.
    static constexpr std::array<float, kSectors> sectorsAngles{30,  60,  90,  120, 150, 180,
                                                               210, 240, 270, 300, 330, 360};
    // The label of the face's sector k, which rests under the pointer at angle 30k - 12.
    static constexpr std::array<int, kSectors> sectorPrizes{2000, 500, 1000, 500, 600, 800,
                                                            1000, 800, 600,  500, 700, 500};

    struct Spin {
        float drawnAngle = 0.0F;
        float finalAngle = 0.0F;
        float restingAngle = 0.0F;
        int prize = 0;
    };

    // -(a + 1800 + 12).
    [[nodiscard]] static float finalAngle(float drawnAngle);
    // The final angle's remainder by 360, its sign kept.
    [[nodiscard]] static float restingAngle(float finalAngle);
    // By the resting angle taken as a whole number (cut towards 0): -12 pays 2000, -72 700,
    // -132 and -252 600, -162 and -222 800, -192 and -312 1000, anything else 500.
    [[nodiscard]] static int prizeFor(float restingAngle);
    // Everything a drawn angle leads to.
    [[nodiscard]] static Spin forAngle(float drawnAngle);
    // A sector drawn uniformly from the twelve.
    [[nodiscard]] static Spin draw(Random& random);

    // t^3 (t (6t - 15) + 10), t held within 0 to 1: no speed at either end.
    [[nodiscard]] static float ease(float t);
    // The wheel's angle `elapsed` seconds into a spin from `start` to `final`; exactly `final`
    // from kSpinSeconds on.
    [[nodiscard]] static float angleAt(float start, float final, float elapsed);
    // True for an amount the wheel can pay.
    [[nodiscard]] static bool isPrize(int amount);
};

}  // namespace th
