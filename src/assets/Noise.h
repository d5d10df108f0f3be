// Repeatable randomness for textures and scattered decoration; the same art on every machine.
#pragma once

#include <cstdint>

namespace th {

class Noise {
  public:
    // A well-mixed hash of a lattice point, 0..1.
    [[nodiscard]] static float hash(int x, int y, std::uint32_t seed);
    // Smooth value noise, 0..1, one feature per unit.
    [[nodiscard]] static float value(float x, float y, std::uint32_t seed);
    // Several octaves of value noise, 0..1.
    [[nodiscard]] static float fractal(float x, float y, int octaves, std::uint32_t seed);
};

// A small generator for placing things (splitmix64), independent of any game randomness.
class ArtRandom {
  public:
    explicit ArtRandom(std::uint64_t seed) : state_(seed) {}
    [[nodiscard]] std::uint64_t next();
    // Uniform in [lo, hi).
    [[nodiscard]] float range(float lo, float hi);

  private:
    std::uint64_t state_;
};

}  // namespace th
