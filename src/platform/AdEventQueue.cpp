// Handing an ad client's events to the listeners of their kind.
#include "platform/AdEventQueue.h"

#include <utility>

namespace th {

AdListenerId AdEventQueue::subscribe(AdKind kind, AdClient::Listener listener) {
    const AdListenerId id = nextId_++;
    listeners_.emplace(id, Subscription{kind, std::move(listener)});
    return id;
}

void AdEventQueue::deliver() {
    std::vector<AdEvent> due;
    due.swap(queue_);
    for (const AdEvent& event : due) {
        std::vector<AdListenerId> targets;
        for (const auto& [id, s] : listeners_) {
            if (s.kind == event.kind) {
                targets.push_back(id);
            }
        }
        for (const AdListenerId id : targets) {
            // One listener may have unsubscribed another.
            if (const auto it = listeners_.find(id); it != listeners_.end()) {
                const AdClient::Listener listener = it->second.listener;
                listener(event);
            }
        }
    }
}

}  // namespace th
