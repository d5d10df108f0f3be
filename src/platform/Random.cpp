// Uniform random numbers backed by std::mt19937_64.
#include "platform/Random.h"

namespace th {

SeededRandom::SeededRandom(std::optional<std::uint64_t> seed)
    : seed_(seed ? *seed : std::random_device{}()), engine_{std::mt19937_64(seed_)} {}

std::optional<RandomPosition> SeededRandom::position() const {
    return RandomPosition{seed_, engine_.draws};
}

bool SeededRandom::moveTo(const RandomPosition& at) {
    // Checked before anything changes, so a refused move leaves the source where it stood.
    if (at.draws > kMaxDraws) {
        return false;
    }
    seed_ = at.seed;
    engine_.engine.seed(at.seed);
    engine_.engine.discard(at.draws);
    // discard() runs on the inner engine and bypasses the counter, so the count is set by hand.
    engine_.draws = at.draws;
    return true;
}

int SeededRandom::range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    // The distribution includes both ends, hence the - 1: range(3, 5) gives 3 or 4. Picking
    // through engine_ keeps the draws counted.
    std::uniform_int_distribution<int> pick(minInclusive, maxExclusive - 1);
    return pick(engine_);
}

double SeededRandom::rangeReal(double minInclusive, double maxInclusive) {
    if (maxInclusive <= minInclusive) {
        return minInclusive;
    }
    std::uniform_real_distribution<double> pick(minInclusive, maxInclusive);
    return pick(engine_);
}

}  // namespace th
