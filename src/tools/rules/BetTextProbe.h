// Answers `sliderWords` and `stepperText`: the private table's short texts for a bet.
#pragma once

#include <nlohmann/json.hpp>

namespace th {

class BetTextProbe {
  public:
    using Json = nlohmann::json;

    // {"n": n} -> {"text": the slider's words for a bet of n}
    static Json sliderWords(const Json& request);
    // {"c": c} -> {"text": the stepper's short text}, or {"text": null} where the stepper
    // leaves its text as it was (above one hundred million).
    static Json stepperText(const Json& request);
};

}  // namespace th
