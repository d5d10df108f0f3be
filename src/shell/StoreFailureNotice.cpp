// A failed write shows one toast per kind, not one per frame that keeps failing.
#include "shell/StoreFailureNotice.h"

#include "platform/Engine.h"
#include "shell/Toast.h"

namespace th {

void StoreFailureNotice::attach(Engine& engine) {
    shown_.clear();
    engine.services().settings().setFailureListener([&engine](const StoreFailureReport& report) {
        if (shown_.insert(report.kind).second) {
            Toast::ShowToast(engine, text(report.kind), Toast::POSITION::TOP, Toast::LENGTH::LONG);
        }
    });
    engine.services().settings().setNoticeListener([&engine](const std::string& notice) {
        Toast::ShowToast(engine, notice, Toast::POSITION::TOP, Toast::LENGTH::LONG);
    });
}

std::string StoreFailureNotice::text(StoreFailure kind) {
    return "Progress cannot be saved: " + std::string(SettingsStore::reasonText(kind));
}

}  // namespace th
