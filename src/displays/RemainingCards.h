// The table's side panel listing, suit by suit, the cards nobody has played yet this round.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Sequence.h"

namespace th {

class GameObject;
class Label;
class TableState;

class RemainingCards final : public Cloneable<RemainingCards> {
  public:
    static constexpr float kStep = 36.0F;
    static constexpr int kSteps = 16;
    static constexpr double kStepSeconds = 0.01;

    GameObject* panel = nullptr;
    TableState* gameManager = nullptr;    // the table controller, for its unplayed cards
    std::array<Label*, 4> textObjects{};  // one line per suit, index suit - 1
    bool isVisible = false;

    void togglePanel();
    void showContent();
    Sequence animateSettingsPanel();

    // "Hearts: 8-9-10-J-Q-K-A-7" for suit 3 and those ranks, in the order given.
    [[nodiscard]] static std::string line(int suit, const std::vector<int>& ranks);

    void remapReferences(const ObjectMap& map) override;

  protected:
    void awake() override;

  private:
    SequenceHandle slide_{};
};

}  // namespace th
