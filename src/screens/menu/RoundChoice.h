// The private table's three round toggles, kept to exactly one on like a set of radio buttons.
#pragma once

#include <array>

#include "platform/Component.h"

namespace th {

class CustomTableManager;
class Toggle;

class RoundChoice final : public Cloneable<RoundChoice> {
  public:
    static constexpr std::array<int, 3> kRounds{3, 6, 9};

    CustomTableManager* table = nullptr;
    std::array<Toggle*, 3> toggles{};  // for 3, 6 and 9 rounds

    // Wires the toggles; the one for the chooser's rounds starts on.
    void bind();

    void remapReferences(const ObjectMap& map) override;

  private:
    void changed(std::size_t index, bool on);
};

}  // namespace th
