// Scripted ad loads and shows; events wait for the next deliver like a real client's.
#include "platform/ScriptedAdClient.h"

#include <utility>

namespace th {

void ScriptedAdClient::load(AdKind kind, std::string_view unitId) {
    const std::size_t i = index(kind);
    ++loads_[i];
    units_[i] = unitId;
    // A new load gives up the ad already held, so after Fail or Never there is nothing to show.
    loaded_[i] = false;
    switch (answers_[i]) {
        case Answer::Load:
            // Ready at once, though the Loaded event still waits for the next deliver.
            loaded_[i] = true;
            send({kind, AdEvent::Type::Loaded, {}});
            break;
        case Answer::Fail:
            send({kind, AdEvent::Type::FailedToLoad, "scripted failure"});
            break;
        case Answer::Never:
            break;
    }
}

void ScriptedAdClient::show(AdKind kind) {
    const std::size_t i = index(kind);
    if (!loaded_[i]) {
        return;
    }
    ++shows_[i];
    showing_[i] = true;
    // Other kinds are used up by one show and need a new load; a banner can be shown again.
    if (kind != AdKind::Banner) {
        loaded_[i] = false;
    }
}

void ScriptedAdClient::finishVideo() {
    if (showing_[index(AdKind::RewardedVideo)]) {
        // Rewarded is queued ahead of the Closed that close() sends; with no video showing,
        // neither is sent.
        send({AdKind::RewardedVideo, AdEvent::Type::Rewarded, {}});
    }
    close(AdKind::RewardedVideo);
}

void ScriptedAdClient::close(AdKind kind) {
    if (showing_[index(kind)]) {
        showing_[index(kind)] = false;
        send({kind, AdEvent::Type::Closed, {}});
    }
}

void ScriptedAdClient::destroy(AdKind kind) {
    loaded_[index(kind)] = false;
    // Other kinds stay showing, so a later close() still sends their Closed event.
    if (kind == AdKind::Banner) {
        showing_[index(kind)] = false;
    }
}

}  // namespace th
