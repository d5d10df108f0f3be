// Uniform random numbers for the game: one seeded source per run so a whole run can be replayed.
#pragma once

#include <cstdint>
#include <optional>
#include <random>

namespace th {

// Where a seeded source stands: its seed and the raw draws taken since.
struct RandomPosition {
    std::uint64_t seed = 0;
    std::uint64_t draws = 0;
    friend bool operator==(const RandomPosition&, const RandomPosition&) = default;
};

class Random {
  public:
    virtual ~Random() = default;
    // A uniformly random integer with minInclusive <= n < maxExclusive; minInclusive when the
    // range is empty.
    virtual int range(int minInclusive, int maxExclusive) = 0;
    // A uniformly random real with minInclusive <= x <= maxInclusive.
    virtual double rangeReal(double minInclusive, double maxInclusive) = 0;
    // A saved round carries this so that, taken up again, it draws what it would have drawn;
    // a source that cannot say where it stands gives none and ignores a move.
    [[nodiscard]] virtual std::optional<RandomPosition> position() const { return std::nullopt; }
    virtual bool moveTo(const RandomPosition& /*at*/) { return false; }
};

// The standard source: a Mersenne Twister, seeded from the device unless a seed is given.
class SeededRandom final : public Random {
  public:
    explicit SeededRandom(std::optional<std::uint64_t> seed = std::nullopt);

    int range(int minInclusive, int maxExclusive) override;
    double rangeReal(double minInclusive, double maxInclusive) override;

    // Further than this a move is refused: winding that far would stall the game.
    static constexpr std::uint64_t kMaxDraws = 50'000'000;

    [[nodiscard]] std::uint64_t seed() const { return seed_; }
    [[nodiscard]] std::optional<RandomPosition> position() const override;
    bool moveTo(const RandomPosition& at) override;

  private:
    // The engine, counting its raw draws so that a position is two numbers, not its whole state.
    struct CountingEngine {
        using result_type = std::mt19937_64::result_type;
        static constexpr result_type min() { return std::mt19937_64::min(); }
        static constexpr result_type max() { return std::mt19937_64::max(); }
        result_type operator()() {
            ++draws;
            return engine();
        }
        std::mt19937_64 engine;
        std::uint64_t draws = 0;
    };

    std::uint64_t seed_;
    CountingEngine engine_;
};

}  // namespace th
