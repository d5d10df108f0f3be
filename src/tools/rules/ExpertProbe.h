// The rules probe's `expertPlay` op: the Expert's card for a seat's record of the round.
#pragma once

#include <nlohmann/json.hpp>

namespace th {

class ExpertProbe {
  public:
    using Json = nlohmann::json;

    static constexpr int kMaxSamples = 200;

    // {seat, trump, sevensHigh, targets, selector, deferred, hand, tricks, exchanges?, seed,
    // samples?, players?} -> {card, payout, tricks, samples}; a ProbeError for a record that
    // cannot be. The Expert is set up as the table sets it up for the seats' players.
    [[nodiscard]] static Json answer(const Json& request);
};

}  // namespace th
