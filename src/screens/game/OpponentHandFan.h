// The face-down cards an opponent holds, fanned beside its seat and shrinking as it plays.
#pragma once

#include <array>
#include <memory>

#include "platform/Component.h"

namespace th {

class Bot;
class GameObject;
class PlayersContext;

class OpponentHandFan final : public Cloneable<OpponentHandFan> {
  public:
    explicit OpponentHandFan(std::shared_ptr<PlayersContext> table);
    static constexpr int kCards = 10;

    Bot* bot = nullptr;
    std::array<GameObject*, kCards> cards{};  // each with an Image of the card back

    void remapReferences(const ObjectMap& map) override;

  protected:
    void update() override;

  private:
    // Spreads the first `count` cards evenly around the fan's middle and hides the rest.
    void lay(int count);

    [[nodiscard]] bool roundClaimed() const;
    void showFaces(int count) const;

    int shown_ = -1;
    bool faceUp_ = false;
    std::shared_ptr<PlayersContext> table_;
};

}  // namespace th
