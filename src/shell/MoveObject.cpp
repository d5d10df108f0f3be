// Eased moves, even turns and chip flights as timed sequences.
#include "shell/MoveObject.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "platform/Quaternion.h"

namespace th {
namespace {

constexpr float kAtOnce = std::numeric_limits<float>::infinity();

// A zero duration or distance gives an infinite rate: the object lands in the first frame.
// A negative value would never arrive, so it lands at once too.
float rateOf(Vec3 start, Vec3 end, float value, MoveType moveType) {
    if (moveType == MoveType::Time) {
        return value > 0.0F ? 1.0F / value : kAtOnce;
    }
    const float distance = (end - start).length();
    return distance > 0.0F && value > 0.0F ? value / distance : kAtOnce;
}

// Steps that add up to 1 but for float rounding (twelve of 1/12 for 0.4 s) count as arrived,
// so a move never takes a frame longer than its seconds.
constexpr float kArrived = 1.0F - 1e-5F;

// Infinity times a frozen frame's zero would be NaN; an instant move is done regardless.
float advance(float t, double deltaTime, float rate) {
    if (rate == kAtOnce) {
        return 1.0F;
    }
    const float next = t + static_cast<float>(deltaTime) * rate;
    return next >= kArrived ? 1.0F : next;
}

}  // namespace

float MoveObject::smoothStep(float t) {
    const float c = std::clamp(t, 0.0F, 1.0F);
    return c * c * (3.0F - 2.0F * c);
}

Sequence MoveObject::TranslateTo(GameObject& object, Vec3 end, float value, MoveType moveType) {
    return glide(object, {}, end, value, moveType, From::Current);
}

Sequence MoveObject::Translation(GameObject& object, Vec3 offset, float value, MoveType moveType) {
    return glide(object, {}, offset, value, moveType, From::CurrentByOffset);
}

Sequence MoveObject::Translation(GameObject& object, Vec3 start, Vec3 end, float value,
                                 MoveType moveType) {
    return glide(object, start, end, value, moveType, From::Given);
}

// One coroutine for all three, so none of them costs an extra frame of waiting on another.
Sequence MoveObject::glide(GameObject& object, Vec3 start, Vec3 end, float value, MoveType moveType,
                           From from) {
    if (from != From::Given) {
        start = object.worldPosition();
        if (from == From::CurrentByOffset) {
            end = start + end;
        }
    }
    const float rate = rateOf(start, end, value, moveType);
    float t = 0.0F;
    while (t < 1.0F) {
        t = advance(t, engine().time().deltaTime(), rate);
        // Landing exactly on the end, not on start + (end - start) * 1 with rounding.
        object.setWorldPosition(t >= 1.0F ? end : start + (end - start) * smoothStep(t));
        co_await nextFrame();
    }
}

Sequence MoveObject::Rotation(GameObject& object, Vec3 angles, float time) {
    const Quaternion start = object.localRotation();
    const Quaternion target = start * Quaternion::fromEulerDegrees(angles);
    const float rate = time > 0.0F ? 1.0F / time : kAtOnce;
    float t = 0.0F;
    while (t < 1.0F) {
        t = advance(t, engine().time().deltaTime(), rate);
        object.setLocalRotation(Quaternion::slerp(start, target, std::min(t, 1.0F)));
        co_await nextFrame();
    }
}

Sequence MoveObject::ShowCollectAnimation(int i, int coins, bool reverse) {
    if (i < 1 || i > 3 || players[static_cast<std::size_t>(i - 1)] == nullptr ||
        chipTemplate == nullptr || coinsTransform == nullptr) {
        Log::line("Exception : no chip spot for seat " + std::to_string(i));
        co_return;
    }
    GameObject& seat = *players[static_cast<std::size_t>(i - 1)];
    GameObject& pot = *coinsTransform;
    GameObject& chips = engine().instantiate(*chipTemplate, reverse ? &pot : &seat);
    if (reverse) {
        chips.setParent(&seat, true);
    }
    const Vec3 target = reverse ? seat.worldPosition() : pot.worldPosition();
    if (auto* label = chips.getComponentInChildren<Label>(true)) {
        label->setText(std::to_string(coins));
    }
    co_await wait(kChipDelaySeconds);
    co_await TranslateTo(chips, target, kChipFlightSeconds, MoveType::Time);
    engine().destroy(chips);
}

void MoveObject::remapReferences(const ObjectMap& map) {
    map.remapInPlace(coinsTransform);
    map.remapInPlace(chipTemplate);
    for (GameObject*& p : players) {
        map.remapInPlace(p);
    }
}

MoveObject::MoveObject(std::shared_ptr<ComponentSlot<MoveObject>> slot) : slot_(std::move(slot)) {}

void MoveObject::awake() {
    if (*slot_) {
        Log::warning("Only one instance of the MoveObject script in a scene is allowed");
        return;
    }
    slot_->fill(*this);
}

void MoveObject::onDestroy() {
    slot_->release(*this);
}

}  // namespace th
