// Routes pointer, key and typing events to controls: a press needs down and up on the same
// control; keys and text go to the focused field.
#include "platform/PointerRouter.h"

#include "platform/Control.h"
#include "platform/GameObject.h"
#include "platform/HitTest.h"
#include "platform/Scene.h"
#include "platform/TextInput.h"

namespace th {

void PointerRouter::handle(const InputEvent& event) {
    switch (event.type) {
        case InputEvent::Type::PointerDown:
            down(event);
            break;
        case InputEvent::Type::PointerMove:
            // The control that went down gets every move until release, even when the pointer has
            // left it.
            if (pressed_ != nullptr) {
                pressed_->drag(event.position);
            }
            break;
        case InputEvent::Type::PointerUp:
            up(event);
            break;
        case InputEvent::Type::Text:
            if (TextInput* input = field()) {
                input->typed(event.text);
            }
            break;
        case InputEvent::Type::Backspace:
            if (TextInput* input = field()) {
                input->backspace();
            }
            break;
        case InputEvent::Type::KeyDown:
            if (TextInput* input = field()) {
                input->keyDown(event.key);
            }
            break;
        case InputEvent::Type::Wheel:
            wheel(event);
            break;
        case InputEvent::Type::Enter:
            // endEdit() runs while the field is still known; focused_ is dropped afterwards
            // whether or not there was a field.
            if (TextInput* input = field()) {
                input->endEdit();
            }
            focused_ = nullptr;
            break;
        default:
            break;
    }
}

void PointerRouter::down(const InputEvent& event) {
    const Hit hit = HitTest::at(scene_, event.position);
    // Pressing anything but the focused field, empty space included, ends its edit. Pressing the
    // field itself keeps the edit going.
    if (TextInput* leaving = field(); leaving != nullptr && hit.control != leaving) {
        focused_ = nullptr;
        leaving->endEdit();
    }
    pressed_ = hit.control;
    if (pressed_ != nullptr) {
        pressed_->pointerDown(event.position);
    }
}

bool PointerRouter::textFocused() {
    return field() != nullptr;
}

TextInput* PointerRouter::field() {
    // The remembered field counts only while it says itself that it is focused. Otherwise the
    // scene is searched, which also finds a field focused by code.
    if (focused_ != nullptr && focused_->focused()) {
        return focused_;
    }
    // Looked for only while typing or pressing keys, never every frame.
    focused_ = nullptr;
    scene_.forEach(
        [this](GameObject& o) {
            // forEach has no early stop, so this test keeps the first focused field and skips the
            // rest of the walk cheaply.
            if (focused_ == nullptr) {
                if (auto* input = o.getComponent<TextInput>();
                    input != nullptr && input->focused()) {
                    focused_ = input;
                }
            }
        },
        false);
    return focused_;
}

void PointerRouter::wheel(const InputEvent& event) {
    const Hit hit = HitTest::at(scene_, event.position);
    if (hit.control != nullptr) {
        hit.control->wheel(event.amount);
    }
}

void PointerRouter::up(const InputEvent& event) {
    Control* was = pressed_;
    // Cleared before the hit test, so a release elsewhere also ends the press and later moves drag
    // nothing.
    pressed_ = nullptr;
    if (was == nullptr) {
        return;
    }
    const Hit hit = HitTest::at(scene_, event.position);
    if (hit.control != was) {
        return;
    }
    // Focus is set before press(): should the press destroy the field, forget() can still clear
    // focused_. Set afterwards, it could be left dangling.
    if (auto* input = dynamic_cast<TextInput*>(was)) {
        focused_ = input;
    }
    was->press();
}

// Both pointers are plain and not owned, so this has to be called before a component's memory
// goes, or the next event would use a dead control.
void PointerRouter::forget(const Component& gone) {
    // Compared as components: a component that is no control matches neither.
    if (pressed_ != nullptr && static_cast<const Component*>(pressed_) == &gone) {
        pressed_ = nullptr;
    }
    if (focused_ != nullptr && static_cast<const Component*>(focused_) == &gone) {
        focused_ = nullptr;
    }
}

}  // namespace th
