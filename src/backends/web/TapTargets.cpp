// A touch's reach, and each control's working area sampled on a grid through that reach.
#include "backends/web/TapTargets.h"

#include <algorithm>
#include <cmath>

#include "platform/Control.h"
#include "platform/GameObject.h"
#include "platform/HitTest.h"
#include "platform/Scene.h"
#include "platform/SceneWalk.h"

namespace th {

namespace {

// Fine enough that a card's visible strip of a tenth of its width is seen.
constexpr int kSamples = 32;

// The same control is not enough: the object hit must be this object or lie beneath it, so a label
// inside a button counts as the button.
bool reaches(const Hit& hit, const GameObject& object, const Control& control) {
    return hit.control == &control && hit.object != nullptr &&
           (hit.object == &object || hit.object->isDescendantOf(object));
}

// The object's rectangle in its own units and the canvas lengths of its two unit sides.
struct Frame {
    Rect rect;
    Mat34 world;
    float unitX;
    float unitY;
};

Frame frameOf(const GameObject& object) {
    const Mat34 world = object.worldMatrix();
    const Vec2 ax = world.xAxis2D();
    const Vec2 ay = world.yAxis2D();
    return {object.localRect(), world, std::hypot(ax.x, ax.y), std::hypot(ay.x, ay.y)};
}

Vec2 canvasPoint(const Frame& f, float x, float y) {
    const Vec3 p = f.world.apply({x, y, 0.0F});
    return {p.x, p.y};
}

// The object's point nearest `p`, in its own units: `p` taken back through an unrotated frame.
std::optional<Vec2> nearestLocal(const Frame& f, Vec2 p) {
    const Vec2 ax = f.world.xAxis2D();
    const Vec2 ay = f.world.yAxis2D();
    const float det = ax.x * ay.y - ay.x * ax.y;
    // The two sides are parallel or shrunk to nothing, so no canvas point can be taken back and
    // the division below would blow up.
    if (std::abs(det) < 1e-6F) {
        return std::nullopt;
    }
    const Vec2 d = p - f.world.origin2D();
    // Cramer's rule for d = q.x * ax + q.y * ay. With ax (2, 0), ay (0, 2) and d (6, 4), det is 4
    // and q is (3, 2).
    const Vec2 q{(d.x * ay.y - ay.x * d.y) / det, (ax.x * d.y - d.x * ax.y) / det};
    // A hair inside the edge, so that the hit test counts it in.
    const float insetX = std::min(0.5F / std::max(f.unitX, 1e-6F), f.rect.width() / 2);
    // Half a canvas unit, turned into the object's units: 0.25 at a scale of 2. It is capped at
    // half the side, because clamp needs its lower bound not to exceed its upper one on very thin
    // objects.
    const float insetY = std::min(0.5F / std::max(f.unitY, 1e-6F), f.rect.height() / 2);
    return Vec2{std::clamp(q.x, f.rect.left + insetX, f.rect.right - insetX),
                std::clamp(q.y, f.rect.bottom + insetY, f.rect.top - insetY)};
}

}  // namespace

TapTargets::TapTargets(const Scene& scene, float reach, Rect screen)
    : scene_(scene), reach_(reach), screen_(screen) {}

const Control* TapTargets::controlOf(const GameObject& object) {
    for (const auto& c : object.components()) {
        if (const auto* control = dynamic_cast<const Control*>(c.get());
            control != nullptr && control->isActiveAndEnabled()) {
            return control;
        }
    }
    return nullptr;
}

Vec2 TapTargets::aim(Vec2 point) const {
    const Hit direct = HitTest::at(scene_, point);
    // A touch that lands on a control is never moved to a neighbour, and a reach of zero or less
    // switches the search off.
    if (direct.control != nullptr || reach_ <= 0.0F) {
        return point;
    }
    // Starting at the reach makes it the limit: a control exactly that far away is not taken, and
    // of two equally near the first one visited wins.
    float best = reach_;
    Vec2 aimed = point;
    SceneWalk::visit(scene_, [&](GameObject& o, const DrawState& state) {
        if (!state.receivesPointer) {
            return false;
        }
        const Control* control = controlOf(o);
        if (control == nullptr || !state.interactable || !control->interactable() ||
            o.localRect().empty()) {
            return true;
        }
        const Frame f = frameOf(o);
        const auto local = nearestLocal(f, point);
        if (!local) {
            return true;
        }
        const Vec2 near = canvasPoint(f, local->x, local->y);
        const float distance = std::hypot(near.x - point.x, near.y - point.y);
        // The hit test comes last, as the costliest check. It is needed because the nearest point
        // may be covered by something else, and aiming there would work the wrong control.
        if (distance < best && (!state.clip || state.clip->contains(near)) &&
            reaches(HitTest::at(scene_, near), o, *control)) {
            best = distance;
            aimed = near;
        }
        return true;
    });
    return aimed;
}

bool TapTargets::works(Vec2 point, const GameObject& object, const Control& control) const {
    // Goes through aim, as a touch does, so a point beside two controls counts only for the one
    // that would win it.
    return screen_.contains(point) && reaches(HitTest::at(scene_, aim(point)), object, control);
}

std::optional<TapTarget> TapTargets::of(const GameObject& object, const Control& control) const {
    const Frame f = frameOf(object);
    if (f.rect.empty() || !control.interactable() || f.unitX <= 0.0F || f.unitY <= 0.0F) {
        return std::nullopt;
    }
    // The rectangle grown by the reach on every side, in the object's own units.
    const float growX = reach_ / f.unitX;
    const float growY = reach_ / f.unitY;
    // With a reach of 10 and a scale of 2, a rectangle 40 wide grows by 5 on each side to 50,
    // which is 100 canvas units.
    const Rect area{f.rect.left - growX, f.rect.bottom - growY, f.rect.right + growX,
                    f.rect.top + growY};
    // The range starts inside out, so that the first working sample sets both ends, and highU
    // stays below lowU if none works.
    float lowU = 1.0F;
    float highU = 0.0F;
    float lowV = 1.0F;
    float highV = 0.0F;
    for (int i = 0; i < kSamples; ++i) {
        for (int j = 0; j < kSamples; ++j) {
            // Samples sit in the middle of their cells: u runs from 1/64 to 63/64.
            const float u = (static_cast<float>(i) + 0.5F) / kSamples;
            const float v = (static_cast<float>(j) + 0.5F) / kSamples;
            const Vec2 p =
                canvasPoint(f, area.left + u * area.width(), area.bottom + v * area.height());
            if (works(p, object, control)) {
                lowU = std::min(lowU, u);
                highU = std::max(highU, u);
                lowV = std::min(lowV, v);
                highV = std::max(highV, v);
            }
        }
    }
    // A single working sample makes both ends equal, which still counts as a target.
    if (highU < lowU) {
        return std::nullopt;
    }
    // A sample stands for its whole cell.
    const float cell = 1.0F / kSamples;
    TapTarget target;
    target.object = &object;
    target.centre = canvasPoint(f, area.left + (lowU + highU) / 2 * area.width(),
                                area.bottom + (lowV + highV) / 2 * area.height());
    // The ends are cell middles, so half a cell is missing on either side. With every sample
    // working, 63/64 - 1/64 + 1/32 gives the full width of 1.
    target.width = (highU - lowU + cell) * area.width() * f.unitX;
    target.height = (highV - lowV + cell) * area.height() * f.unitY;
    return target;
}

// Each control costs 1024 samples, and a sample on the screen runs at least one hit test, often a
// walk over the scene too. The targets point into the scene and must not outlive its objects.
std::vector<TapTarget> TapTargets::onScreen() const {
    std::vector<TapTarget> targets;
    SceneWalk::visit(scene_, [&](GameObject& o, const DrawState& state) {
        if (!state.receivesPointer) {
            return false;
        }
        const Control* control = controlOf(o);
        if (control != nullptr && state.interactable) {
            if (auto target = of(o, *control)) {
                targets.push_back(*target);
            }
        }
        return true;
    });
    return targets;
}

}  // namespace th
