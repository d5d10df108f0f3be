// Routes pointer and typing events to controls: a press needs down and up on the same control.
#include "platform/PointerRouter.h"

#include "platform/Control.h"
#include "platform/HitTest.h"
#include "platform/TextInput.h"

namespace th {

void PointerRouter::handle(const InputEvent& event) {
    switch (event.type) {
        case InputEvent::Type::PointerDown:
            down(event);
            break;
        case InputEvent::Type::PointerMove:
            if (pressed_ != nullptr) {
                pressed_->drag(event.position);
            }
            break;
        case InputEvent::Type::PointerUp:
            up(event);
            break;
        case InputEvent::Type::Text:
            if (focused_ != nullptr && focused_->focused()) {
                focused_->typed(event.text);
            }
            break;
        case InputEvent::Type::Backspace:
            if (focused_ != nullptr && focused_->focused()) {
                focused_->backspace();
            }
            break;
        case InputEvent::Type::Wheel:
            wheel(event);
            break;
        case InputEvent::Type::Enter:
            if (focused_ != nullptr && focused_->focused()) {
                focused_->endEdit();
            }
            focused_ = nullptr;
            break;
        default:
            break;
    }
}

void PointerRouter::down(const InputEvent& event) {
    const Hit hit = HitTest::at(scene_, event.position);
    if (focused_ != nullptr && hit.control != focused_) {
        TextInput* leaving = focused_;
        focused_ = nullptr;
        if (leaving->focused()) {
            leaving->endEdit();
        }
    }
    pressed_ = hit.control;
    if (pressed_ != nullptr) {
        pressed_->pointerDown(event.position);
    }
}

bool PointerRouter::textFocused() const {
    return focused_ != nullptr && focused_->focused();
}

void PointerRouter::wheel(const InputEvent& event) {
    const Hit hit = HitTest::at(scene_, event.position);
    if (hit.control != nullptr) {
        hit.control->wheel(event.amount);
    }
}

void PointerRouter::up(const InputEvent& event) {
    Control* was = pressed_;
    pressed_ = nullptr;
    if (was == nullptr) {
        return;
    }
    const Hit hit = HitTest::at(scene_, event.position);
    if (hit.control != was) {
        return;
    }
    if (auto* input = dynamic_cast<TextInput*>(was)) {
        focused_ = input;
    }
    was->press();
}

void PointerRouter::forget(const Control& control) {
    if (pressed_ == &control) {
        pressed_ = nullptr;
    }
    if (focused_ == &control) {
        focused_ = nullptr;
    }
}

}  // namespace th
