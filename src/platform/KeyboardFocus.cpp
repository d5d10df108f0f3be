// Moving the keyboard focus among the reachable controls and drawing its frame.
#include "platform/KeyboardFocus.h"

#include <algorithm>
#include <cmath>

#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/HitTest.h"
#include "platform/Image.h"
#include "platform/LayoutCanvas.h"
#include "platform/Slider.h"
#include "platform/TextInput.h"
#include "platform/Toggle.h"

namespace th {
namespace {
constexpr Color kFrameColour{1.0F, 0.84F, 0.30F, 1.0F};
// Controls whose centres lie this close in height read as one row.
constexpr float kRowHeight = 40.0F;
// Longer than the controls of the fullest panel, so a panel walked through to its Close button
// still hands the focus back to the control that opened it.
constexpr std::size_t kHistory = 24;

bool focusable(const Component& c) {
    return dynamic_cast<const Button*>(&c) != nullptr ||
           dynamic_cast<const Toggle*>(&c) != nullptr ||
           dynamic_cast<const Slider*>(&c) != nullptr ||
           dynamic_cast<const TextInput*>(&c) != nullptr;
}

// Top row first, left to right within a row.
bool readsBefore(const Control* a, const Control* b) {
    const Vec2 pa = HitTest::centreOf(a->gameObject());
    const Vec2 pb = HitTest::centreOf(b->gameObject());
    const float rowA = std::floor(-pa.y / kRowHeight);
    const float rowB = std::floor(-pb.y / kRowHeight);
    return rowA != rowB ? rowA < rowB : pa.x < pb.x;
}
}  // namespace

KeyboardFocus& KeyboardFocus::attach(Engine& engine,
                                     std::initializer_list<std::string_view> preferred) {
    GameObject& root = engine.createObject(kObjectName);
    root.setSortingOrder(kSortingOrder);
    GameObject& frame = engine.createObject("Frame", &root);
    for (const char* bar : {"Top", "Bottom", "Left", "Right"}) {
        Image& image = engine.createObject(bar, &frame).addComponent<Image>();
        image.setColor(kFrameColour);
        image.setRaycastTarget(false);
    }
    frame.setActive(false);
    auto& focus = root.addComponent<KeyboardFocus>();
    focus.frame = &frame;
    for (std::string_view name : preferred) {
        focus.preferred.emplace_back(name);
    }
    return focus;
}

void KeyboardFocus::start() {
    for (const std::string& name : preferred) {
        if (GameObject* o = engine().findIncludingInactive(name)) {
            if (auto* control = o->getComponent<Control>()) {
                preferredControls_.push_back({control, control->lifeToken()});
            }
        }
    }
}

Control* KeyboardFocus::focused() const {
    return current_.alive() ? current_.control : nullptr;
}

void KeyboardFocus::update() {
    const InputState& input = engine().input();
    // A tap may go down and up within one frame, so a moved pointer counts as used too.
    if (shown_ && (input.pointerHeld() || input.pointerPosition() != lastPointer_)) {
        show(false);
    }
    lastPointer_ = input.pointerPosition();
    const bool arrows = input.keyPressedThisFrame(Key::Right) ||
                        input.keyPressedThisFrame(Key::Down) ||
                        input.keyPressedThisFrame(Key::Left) || input.keyPressedThisFrame(Key::Up);
    if (tabOnly && arrows && shown_) {
        // The arrows belong to the screen's own keys: the frame gives way to them.
        show(false);
    }
    const bool next = input.keyPressedThisFrame(Key::Tab) ||
                      (!tabOnly && (input.keyPressedThisFrame(Key::Right) ||
                                    input.keyPressedThisFrame(Key::Down)));
    const bool previous =
        input.keyPressedThisFrame(Key::BackTab) ||
        (!tabOnly && (input.keyPressedThisFrame(Key::Left) || input.keyPressedThisFrame(Key::Up)));
    // With Tab alone, Enter and Space press here only while the frame shows.
    const bool pressed =
        (input.keyPressedThisFrame(Key::Enter) || input.keyPressedThisFrame(Key::Space)) &&
        (!tabOnly || shown_);
    if (!next && !previous && !pressed && !recheck_ &&
        (!shown_ || engine().visualRevision() == seenRevision_)) {
        return;
    }
    recheck_ = false;
    collect();
    // A focus the player did not choose follows the screen while it settles: a closing panel
    // may still cover the control the focus came from for a few frames.
    if (!reachable(focused()) || autoChosen_) {
        focusOn(startingControl());
        autoChosen_ = true;
    }
    if (!shown_) {
        // The first key shows where the focus is; Enter or Space also presses there at once.
        show(true);
        if (pressed) {
            pressFocused();
        }
    } else if (pressed) {
        pressFocused();
    } else if (next || previous) {
        auto* slider = dynamic_cast<Slider*>(focused());
        const bool sideways =
            input.keyPressedThisFrame(Key::Left) || input.keyPressedThisFrame(Key::Right);
        if (slider != nullptr && sideways) {
            static_cast<void>(slider->wheel(input.keyPressedThisFrame(Key::Right) ? 1.0F : -1.0F));
        } else {
            autoChosen_ = false;
            moveBy(next ? 1 : -1);
        }
    }
    place();
    // What the press did (a panel closed, the control hidden) shows from the next frame on.
    recheck_ = pressed;
}

void KeyboardFocus::collect() {
    candidates_.clear();
    const Rect screen{-LayoutCanvas::kWidth / 2.0F, -LayoutCanvas::kHeight / 2.0F,
                      LayoutCanvas::kWidth / 2.0F, LayoutCanvas::kHeight / 2.0F};
    engine().scene().forEach(
        [this, &screen](GameObject& o) {
            // A panel resting off screen keeps its buttons out of reach.
            if (o.localRect().empty() || !screen.contains(HitTest::centreOf(o))) {
                return;
            }
            for (const auto& c : o.components()) {
                auto* control = dynamic_cast<Control*>(c.get());
                if (control != nullptr && focusable(*control) && control->isActiveAndEnabled() &&
                    control->interactable() &&
                    HitTest::at(engine().scene(), HitTest::centreOf(o)).control == control) {
                    candidates_.push_back(control);
                    return;
                }
            }
        },
        false);
    std::stable_sort(candidates_.begin(), candidates_.end(), readsBefore);
}

bool KeyboardFocus::reachable(const Control* control) const {
    return control != nullptr &&
           std::find(candidates_.begin(), candidates_.end(), control) != candidates_.end();
}

Control* KeyboardFocus::startingControl() const {
    for (auto it = history_.rbegin(); it != history_.rend(); ++it) {
        if (it->alive() && reachable(it->control)) {
            return it->control;
        }
    }
    for (const Held& p : preferredControls_) {
        if (p.alive() && reachable(p.control)) {
            return p.control;
        }
    }
    return candidates_.empty() ? nullptr : candidates_.front();
}

void KeyboardFocus::moveBy(int direction) {
    if (candidates_.empty()) {
        return;
    }
    const auto n = static_cast<std::ptrdiff_t>(candidates_.size());
    const auto at =
        std::find(candidates_.begin(), candidates_.end(), focused()) - candidates_.begin();
    const std::ptrdiff_t to = at >= n ? 0 : ((at + direction) % n + n) % n;
    focusOn(candidates_[static_cast<std::size_t>(to)]);
}

void KeyboardFocus::focusOn(Control* control) {
    if (control == focused()) {
        return;
    }
    if (current_.alive() && !autoChosen_) {
        std::erase_if(history_, [this](const Held& h) { return h.control == current_.control; });
        history_.push_back(current_);
        if (history_.size() > kHistory) {
            history_.erase(history_.begin());
        }
    }
    current_ = control == nullptr ? Held{} : Held{control, control->lifeToken()};
}

void KeyboardFocus::pressFocused() {
    Control* control = focused();
    if (control == nullptr) {
        return;
    }
    autoChosen_ = false;
    if (auto* field = dynamic_cast<TextInput*>(control)) {
        field->focus();
    } else {
        control->press();
    }
}

void KeyboardFocus::show(bool on) {
    shown_ = on;
    if (frame != nullptr) {
        frame->setActive(on && focused() != nullptr);
    }
}

void KeyboardFocus::place() {
    Control* control = focused();
    if (frame == nullptr) {
        return;
    }
    frame->setActive(shown_ && control != nullptr);
    if (shown_ && control != nullptr && frame->childCount() == 4) {
        const Rect r = control->gameObject().worldBounds();
        const float left = r.left - kMargin - kThickness;
        const float right = r.right + kMargin + kThickness;
        const float bottom = r.bottom - kMargin - kThickness;
        const float top = r.top + kMargin + kThickness;
        const float midX = (left + right) / 2.0F;
        const float midY = (bottom + top) / 2.0F;
        const float t = kThickness;
        struct Bar {
            Vec3 at;
            Vec2 size;
        };
        const Bar bars[4] = {{{midX, top - t / 2.0F, 0.0F}, {right - left, t}},
                             {{midX, bottom + t / 2.0F, 0.0F}, {right - left, t}},
                             {{left + t / 2.0F, midY, 0.0F}, {t, top - bottom}},
                             {{right - t / 2.0F, midY, 0.0F}, {t, top - bottom}}};
        for (std::size_t i = 0; i < 4; ++i) {
            frame->child(i).setLocalPosition(bars[i].at);
            frame->child(i).setSize(bars[i].size);
        }
    }
    seenRevision_ = engine().visualRevision();
}

void KeyboardFocus::remapReferences(const ObjectMap& map) {
    map.remapInPlace(frame);
}

}  // namespace th
