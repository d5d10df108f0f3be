// The ad network client: a banner, an interstitial and a rewarded video, one of each at a time.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace th {

enum class AdKind : std::uint8_t { Banner = 0, Interstitial = 1, RewardedVideo = 2 };

struct AdEvent {
    enum class Type : std::uint8_t {
        Loaded,
        FailedToLoad,
        Rewarded,  // a rewarded video was watched to its end
        Closed,    // the player closed a shown ad (a banner: took it away)
    };
    AdKind kind = AdKind::Banner;
    Type type = Type::Loaded;
    std::string message;  // why a load failed, for the log
};

using AdListenerId = std::uint64_t;

// Every event reaches its listeners in `deliver`, which the engine runs once a frame on the main
// thread, never from inside a call to the client, so a listener may pay coins and call the
// client again.
class AdClient {
  public:
    using Listener = std::function<void(const AdEvent&)>;

    virtual ~AdClient() = default;
    virtual void initialize(std::string_view appId) = 0;
    [[nodiscard]] virtual AdListenerId subscribe(AdKind kind, Listener listener) = 0;
    virtual void unsubscribe(AdListenerId id) = 0;
    // Loads a new ad of the kind in place of the one held; a Loaded or FailedToLoad follows.
    virtual void load(AdKind kind, std::string_view unitId) = 0;
    [[nodiscard]] virtual bool isLoaded(AdKind kind) const = 0;
    // Shows the loaded ad; an interstitial or video is used up by it. Nothing without one.
    virtual void show(AdKind kind) = 0;
    // Forgets the ad of the kind and takes a banner off the screen. A full-screen ad being
    // watched stays until the player closes it, as it would over any app.
    virtual void destroy(AdKind kind) = 0;
    virtual void deliver() = 0;
    // Events or loads are pending: the frame loop keeps stepping so they arrive.
    [[nodiscard]] virtual bool busy() const = 0;
};

}  // namespace th
