// Hash and value noise.
#include "assets/Noise.h"

#include <cmath>

namespace th {

// Gives repeatable pseudo-random values for artwork: hash scrambles a grid point and seed, value
// blends the four surrounding points, and fractal sums ever finer layers of value. ArtRandom
// instead advances a state, so its results depend on the order of calls.
float Noise::hash(int x, int y, std::uint32_t seed) {
    std::uint32_t h = seed * 0x9E3779B9U;
    h ^= static_cast<std::uint32_t>(x) * 0x85EBCA6BU;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<std::uint32_t>(y) * 0xC2B2AE35U;
    h ^= h >> 16;
    h *= 0x7FEB352DU;
    h ^= h >> 15;
    h *= 0x846CA68BU;
    h ^= h >> 16;
    return static_cast<float>(h >> 8) / 16777216.0F;
}

float Noise::value(float x, float y, std::uint32_t seed) {
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    const int ix = static_cast<int>(fx);
    const int iy = static_cast<int>(fy);
    const float tx = x - fx;
    const float ty = y - fy;
    // Smooth weights with zero slope at 0 and 1 hide the grid lines; 0.25 becomes 0.156.
    const float sx = tx * tx * (3 - 2 * tx);
    const float sy = ty * ty * (3 - 2 * ty);
    const float top = hash(ix, iy, seed) + (hash(ix + 1, iy, seed) - hash(ix, iy, seed)) * sx;
    const float bottom =
        hash(ix, iy + 1, seed) + (hash(ix + 1, iy + 1, seed) - hash(ix, iy + 1, seed)) * sx;
    return top + (bottom - top) * sy;
}

float Noise::fractal(float x, float y, int octaves, std::uint32_t seed) {
    float sum = 0.0F;
    float weight = 0.5F;
    float total = 0.0F;
    for (int i = 0; i < octaves; ++i) {
        // Each octave has its own seed, half the weight and double the frequency.
        sum += value(x, y, seed + static_cast<std::uint32_t>(i) * 101U) * weight;
        total += weight;
        x *= 2.0F;
        y *= 2.0F;
        weight *= 0.5F;
    }
    // Dividing by the total keeps the range independent of the octave count; no octaves give 0.
    return total > 0.0F ? sum / total : 0.0F;
}

std::uint64_t ArtRandom::next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

float ArtRandom::range(float lo, float hi) {
    // 24 bits fit a float exactly, so unit stays below 1.
    const auto unit = static_cast<float>(next() >> 40) / 16777216.0F;
    return lo + (hi - lo) * unit;
}

}  // namespace th
