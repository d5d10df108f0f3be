// Uniform random numbers for the game: one seeded source per run so a whole run can be replayed.
#pragma once

#include <cstdint>
#include <optional>
#include <random>

namespace th {

class Random {
  public:
    virtual ~Random() = default;
    // A uniformly random integer with minInclusive <= n < maxExclusive; minInclusive when the
    // range is empty.
    virtual int range(int minInclusive, int maxExclusive) = 0;
    // A uniformly random real with minInclusive <= x <= maxInclusive.
    virtual double rangeReal(double minInclusive, double maxInclusive) = 0;
};

// The standard source: a Mersenne Twister, seeded from the device unless a seed is given.
class SeededRandom final : public Random {
  public:
    explicit SeededRandom(std::optional<std::uint64_t> seed = std::nullopt);

    int range(int minInclusive, int maxExclusive) override;
    double rangeReal(double minInclusive, double maxInclusive) override;

    [[nodiscard]] std::uint64_t seed() const { return seed_; }

  private:
    std::uint64_t seed_;
    std::mt19937_64 engine_;
};

}  // namespace th
