// The listeners of an ad client and the events waiting for the next delivery.
#pragma once

#include <map>
#include <vector>

#include "platform/AdClient.h"

namespace th {

class AdEventQueue {
  public:
    [[nodiscard]] AdListenerId subscribe(AdKind kind, AdClient::Listener listener);
    void unsubscribe(AdListenerId id) { listeners_.erase(id); }
    void post(AdEvent event) { queue_.push_back(std::move(event)); }
    // Listeners may post, subscribe or unsubscribe; what they post comes on the next call.
    void deliver();
    [[nodiscard]] bool empty() const { return queue_.empty(); }
    [[nodiscard]] std::size_t listeners() const { return listeners_.size(); }

  private:
    struct Subscription {
        AdKind kind;
        AdClient::Listener listener;
    };
    std::map<AdListenerId, Subscription> listeners_;
    std::vector<AdEvent> queue_;
    AdListenerId nextId_ = 1;
};

}  // namespace th
