// Showing, placing and removing in-game toast messages.
#include "shell/Toast.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Label.h"
#include "platform/Log.h"

namespace th {

// Shows a message by copying a template and scheduling the copy's destruction. MakeMessage sets
// the text and place on the loaded template before instantiating it, so the copy starts with both.
// ShowToast then hands the copy to RemoveClone, while a direct caller of MakeMessage has to
// destroy it itself.
void Toast::ShowToast(Engine& engine, const std::string& msg, POSITION position, LENGTH length) {
    if (GameObject* clone = MakeMessage(engine, msg, position)) {
        RemoveClone(*clone, length);
    }
}

GameObject* Toast::MakeMessage(Engine& engine, const std::string& msg, POSITION position) {
    GameObject* message = engine.resources().load(kTemplateName);
    if (message == nullptr || message->childCount() == 0) {
        Log::line("Exception : no toast template for \"" + msg + "\"");
        return nullptr;
    }
    GameObject& box = message->child(0);
    if (auto* label = box.getComponentInChildren<Label>(true)) {
        label->setText(msg);
    }
    SetPosition(box, position);
    return &engine.instantiate(*message);
}

void Toast::SetPosition(GameObject& box, POSITION position) {
    if (position == POSITION::TOP) {
        box.setAnchor(Vec2{0.5F, 1.0F});
        // Anchor y is 1 at the top edge and 0 at the bottom, so the offset is negative here and
        // positive below to move inwards.
        box.setLocalPosition({0.5F, -100.0F, 0.0F});
    } else {
        box.setAnchor(Vec2{0.5F, 0.0F});
        box.setLocalPosition({0.5F, 100.0F, 0.0F});
    }
}

void Toast::RemoveClone(GameObject& clone, LENGTH time) {
    clone.engine().destroy(clone, seconds(time));
}

double Toast::seconds(LENGTH length) {
    switch (length) {
        case LENGTH::MEDIUM:
            return 2.0;
        case LENGTH::SHORT:
            return 1.0;
        // LONG has no case of its own and gets its 3 seconds here.
        default:
            return 3.0;
    }
}

}  // namespace th
