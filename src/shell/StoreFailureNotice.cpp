// The notice of failed writes: one standing box, its text the latest failure's kind.
#include "shell/StoreFailureNotice.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Label.h"
#include "shell/Toast.h"

namespace th {
namespace {

constexpr Vec2 kBoxSize{860.0F, 72.0F};
constexpr float kEdgeGap = 48.0F;

}  // namespace

void StoreFailureNotice::attach(Engine& engine) {
    engine.services().settings().setFailureListener([&engine](const StoreFailureReport& report) {
        if (report.kind == StoreFailure::None) {
            hide(engine);
        } else {
            show(engine, text(report.kind));
        }
    });
    engine.services().settings().setNoticeListener([&engine](const std::string& notice) {
        Toast::ShowToast(engine, notice, Toast::POSITION::BOTTOM, Toast::LENGTH::LONG);
    });
}

std::string StoreFailureNotice::text(StoreFailure kind) {
    return "Progress cannot be saved: " + std::string(SettingsStore::reasonText(kind));
}

void StoreFailureNotice::show(Engine& engine, const std::string& message) {
    GameObject* banner = engine.find(kBannerName);
    if (banner == nullptr) {
        banner = Toast::MakeMessage(engine, message, Toast::POSITION::TOP);
        if (banner == nullptr) {
            return;
        }
        banner->setName(std::string(kBannerName));
        // A slim strip at the top edge: clear of the panels' titles and the table's buttons.
        GameObject& box = banner->child(0);
        box.setSize(kBoxSize);
        box.setLocalPosition({0.5F, -kEdgeGap, 0.0F});
        if (box.childCount() > 0) {
            box.child(0).setSize(kBoxSize - Vec2{40.0F, 8.0F});
        }
        // It stands over the table and the score card too, until a write lands.
        engine.dontDestroyOnLoad(*banner);
        return;
    }
    if (auto* label = banner->getComponentInChildren<Label>(true)) {
        label->setText(message);
    }
}

void StoreFailureNotice::hide(Engine& engine) {
    if (GameObject* banner = engine.find(kBannerName)) {
        // Renamed first: it lives to the end of the frame, and a failure in it needs a new one.
        banner->setName(std::string(kBannerName) + " (saved)");
        engine.destroy(*banner);
    }
}

}  // namespace th
