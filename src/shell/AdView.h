// An advert on the screen: the banner strip, or a full-screen interstitial or rewarded video
// with its close mark; the video counts down before it pays.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/AdClient.h"
#include "platform/Component.h"

namespace th {

class Label;

class AdView final : public Cloneable<AdView> {
  public:
    static constexpr double kVideoSeconds = 5.0;

    AdKind kind = AdKind::Banner;
    // The video's countdown line: "Reward in 5", ... then "Reward earned".
    Label* countdown = nullptr;
    // Where the view's Rewarded and Closed go (the client that showed it).
    std::function<void(AdEvent::Type)> report;

    // The close mark: a video closed before its countdown ends pays nothing.
    void close();
    [[nodiscard]] double secondsLeft() const { return secondsLeft_; }
    [[nodiscard]] bool rewarded() const { return rewarded_; }
    // A banner out of the way of a panel open beneath it.
    [[nodiscard]] bool steppedAside() const { return steppedAside_; }

    void remapReferences(const ObjectMap& map) override;

  protected:
    void start() override;
    void update() override;

  private:
    void showCountdown();
    void stepAsideFromPanels();

    // Real seconds: a frozen game clock (the quit question) does not stop the video.
    double secondsLeft_ = kVideoSeconds;
    int shownSecond_ = -1;
    bool rewarded_ = false;
    bool closed_ = false;
    bool steppedAside_ = false;
    std::uint64_t seenRevision_ = 0;
};

}  // namespace th
