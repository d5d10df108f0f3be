// Animation controllers: each tween eases towards the end its boolean parameter asks for.
#include "platform/Animator.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/OpacityGroup.h"

namespace th {
namespace {
float ease(float t) {
    return t * t * (3.0F - 2.0F * t);
}
float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
}  // namespace

// moving_ is not copied: a copy that began as true would later report -1 for a motion it never
// added.
Animator::Animator(const Animator& other)
    : Cloneable(other), parameters_(other.parameters_), tweens_(other.tweens_) {}

Animator::~Animator() = default;

void Animator::addTween(Tween tween) {
    tweens_.push_back(std::move(tween));
    refreshMoving();
}

void Animator::setBool(std::string_view name, bool value) {
    auto it = std::find_if(parameters_.begin(), parameters_.end(),
                           [name](const Parameter& p) { return p.name == name; });
    if (it == parameters_.end()) {
        parameters_.push_back({std::string(name), value});
    } else {
        it->value = value;
    }
    refreshMoving();
}

bool Animator::getBool(std::string_view name) const {
    auto it = std::find_if(parameters_.begin(), parameters_.end(),
                           [name](const Parameter& p) { return p.name == name; });
    return it != parameters_.end() && it->value;
}

void Animator::start() {
    // The screen opens with every tween resting where its parameter says.
    for (Tween& t : tweens_) {
        // Jumps straight to the end, so a parameter set before start shows its result without an
        // animation.
        t.progress = getBool(t.parameter) ? 1.0F : 0.0F;
        apply(t);
    }
    refreshMoving();
}

void Animator::update() {
    if (!moving_) {
        return;
    }
    const float dt = static_cast<float>(engine().time().deltaTime());
    for (Tween& t : tweens_) {
        const float target = getBool(t.parameter) ? 1.0F : 0.0F;
        if (t.progress == target) {
            continue;
        }
        // With dt 0.1 and 0.5 seconds the step is 0.2, five frames for the whole way. The clamps
        // below land exactly on 0 or 1, which the equality tests rely on. A duration of 0 or less
        // finishes in one frame.
        const float step = t.seconds > 0.0F ? dt / t.seconds : 1.0F;
        t.progress = target > t.progress ? std::min(target, t.progress + step)
                                         : std::max(target, t.progress - step);
        apply(t);
    }
    refreshMoving();
}

void Animator::onDisable() {
    // Withdraws the motion of a tween stopped midway; for this, isActiveAndEnabled must already be
    // false here.
    refreshMoving();
}

void Animator::apply(const Tween& t) const {
    const float s = ease(t.progress);
    if (t.kind == Tween::Kind::Fade) {
        if (auto* group = getComponent<OpacityGroup>()) {
            group->setAlpha(lerp(t.alphaOff, t.alphaOn, s));
        }
    } else {
        const Vec3 a = t.positionOff;
        const Vec3 b = t.positionOn;
        gameObject().setLocalPosition({lerp(a.x, b.x, s), lerp(a.y, b.y, s), lerp(a.z, b.z, s)});
    }
}

void Animator::refreshMoving() {
    bool now = false;
    // A tween can be added before there is an owner. now and moving_ are then both false, so
    // engine(), which needs an owner, is not reached.
    if (hasOwner() && isActiveAndEnabled()) {
        now = std::any_of(tweens_.begin(), tweens_.end(), [this](const Tween& t) {
            return t.progress != (getBool(t.parameter) ? 1.0F : 0.0F);
        });
    }
    if (now != moving_) {
        moving_ = now;
        engine().addMotion(now ? 1 : -1);
    }
}

}  // namespace th
