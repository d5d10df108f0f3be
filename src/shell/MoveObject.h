// Eased moves and turns of table objects, and chip stacks flying between the seats and the pot.
#pragma once

#include <array>
#include <memory>

#include "platform/Component.h"
#include "platform/ComponentSlot.h"
#include "platform/Sequence.h"
#include "platform/Vec3.h"
#include "shell/MoveType.h"

namespace th {

class GameObject;

// Every operation returns a timed sequence: `co_await mover.TranslateTo(...)` from another
// sequence runs it on the awaiting component, or start it with startSequence.
// Positions are canvas (world) positions. The moved object must outlive the move.
class MoveObject final : public Cloneable<MoveObject> {
  public:
    // The screen's slot for its mover: the first live MoveObject fills it, a second one is left
    // unused.
    explicit MoveObject(std::shared_ptr<ComponentSlot<MoveObject>> slot);

    GameObject* coinsTransform = nullptr;  // the pot
    GameObject* chipTemplate = nullptr;    // a chip stack with a Label in a child
    std::array<GameObject*, 3> players{};  // chip spots, entry seat - 1

    // The chip template's appearance delay and flight time.
    static constexpr double kChipDelaySeconds = 0.5;
    static constexpr float kChipFlightSeconds = 0.9F;

    Sequence TranslateTo(GameObject& object, Vec3 end, float value, MoveType moveType);
    Sequence Translation(GameObject& object, Vec3 offset, float value, MoveType moveType);
    // The motion core: smooth-step from start to end, one placement per frame.
    Sequence Translation(GameObject& object, Vec3 start, Vec3 end, float value, MoveType moveType);
    // An even turn through the angles (degrees, about the object's own axes) in time seconds.
    Sequence Rotation(GameObject& object, Vec3 angles, float time);
    // A stack labelled with coins flies from seat i (1..3) to the pot, or back when reverse.
    Sequence ShowCollectAnimation(int i, int coins, bool reverse);

    // The eased fraction 3t^2 - 2t^3 with t clamped to [0, 1].
    [[nodiscard]] static float smoothStep(float t);

    void remapReferences(const ObjectMap& map) override;

  protected:
    void awake() override;
    void onDestroy() override;

  private:
    // Where a glide starts: the given point, or the object's place when the sequence starts
    // (with the end as an offset from there for CurrentByOffset).
    enum class From { Given, Current, CurrentByOffset };
    Sequence glide(GameObject& object, Vec3 start, Vec3 end, float value, MoveType moveType,
                   From from);

    std::shared_ptr<ComponentSlot<MoveObject>> slot_;
};

}  // namespace th
