// Drawing system toasts with the in-game toast's template.
#include "shell/OnScreenNativeToast.h"

#include <string>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "shell/Toast.h"

namespace th {

// Shows system toasts by writing text and position into the shared message template, copying it,
// and putting the template's position back. Weak tokens of the copies' labels tell how many are
// still up, which sets the next one's height. The destructor resets the service if it still refers
// to this object.
OnScreenNativeToast::~OnScreenNativeToast() {
    if (&engine_.services().nativeToast() == this) {
        engine_.services().resetNativeToast();
    }
}

void OnScreenNativeToast::show(std::string_view text) {
    Log::line("Native toast: " + std::string(text));
    GameObject* message = engine_.resources().load(Toast::kTemplateName);
    if (message == nullptr || message->childCount() == 0) {
        return;
    }
    // Expired toasts must go first, since the count left sets the offset: two still up add 2 * 130
    // = 260 to y.
    std::erase_if(up_, [](const std::weak_ptr<void>& life) { return life.expired(); });
    GameObject& box = message->child(0);
    auto* label = box.getComponentInChildren<Label>(true);
    if (label == nullptr) {
        return;
    }
    label->setText(std::string(text));
    Toast::SetPosition(box, Toast::POSITION::BOTTOM);
    const Vec3 at = box.localPosition();
    box.setLocalPosition({at.x, at.y + kStackStep * static_cast<float>(up_.size()), at.z});
    GameObject& shown = engine_.instantiate(*message);
    // The template keeps the bottom spot for the game's own toasts.
    Toast::SetPosition(box, Toast::POSITION::BOTTOM);
    engine_.destroy(shown, kSeconds);
    if (auto* shownLabel = shown.getComponentInChildren<Label>(true)) {
        up_.push_back(shownLabel->lifeToken());
    }
}

}  // namespace th
