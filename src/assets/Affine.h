// 2-D affine transforms for placing shapes and pictures in the art.
#pragma once

// The art's points are the engine's: one Vec2 in the whole program.
#include "platform/Vec2.h"

namespace th {

// Maps (x, y) to (a·x + c·y + e, b·x + d·y + f); y grows downward as in pictures.
struct Affine {
    float a = 1.0F, b = 0.0F, c = 0.0F, d = 1.0F, e = 0.0F, f = 0.0F;

    [[nodiscard]] static Affine translate(float x, float y) { return {1, 0, 0, 1, x, y}; }
    [[nodiscard]] static Affine scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    // Clockwise on screen for positive angles.
    [[nodiscard]] static Affine rotate(float radians);
    // A half turn about (cx, cy): how the lower half of a card repeats the upper half.
    [[nodiscard]] static Affine halfTurnAbout(float cx, float cy);

    // This transform applied after `first`.
    [[nodiscard]] Affine after(const Affine& first) const;
    [[nodiscard]] Affine inverse() const;
    [[nodiscard]] Vec2 apply(Vec2 p) const {
        return {a * p.x + c * p.y + e, b * p.x + d * p.y + f};
    }
    // How much lengths grow, for choosing how finely to flatten curves.
    [[nodiscard]] float meanScale() const;
};

}  // namespace th
