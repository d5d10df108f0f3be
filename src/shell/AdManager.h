// When adverts are placed and what a watched video pays: the banner at the top, an interstitial
// at the end of every round, a rewarded video on request, and the store links.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "platform/AdClient.h"
#include "platform/Component.h"
#include "shell/RetryDelay.h"

namespace th {

class SettingsStore;
struct ShellContext;

// The first one made takes the shell's adverts place and keeps it while it lives.
class AdManager final : public Cloneable<AdManager> {
  public:
    explicit AdManager(ShellContext& shell) : shell_(&shell) {}

    // The player's switch: off hides the banner and the interstitial; videos stay on request.
    static constexpr std::string_view ADVERTS = "Adverts";
    static constexpr int kVideoQuest = 109;
    static constexpr int kForSpin = 1;
    static constexpr int kForChips = 2;

    std::string interstitialAdUnitId;
    std::string rewardedAdUnitId;
    std::string bannerAdUnitId;
    bool watchForSpin = false;
    bool watchForChips = false;
    bool isSucessful = false;

    // 1 = spin, 2 = coins, any other value keeps the purpose; then ShowVideoAd.
    void ShowAd(int i);
    void ShowVideoAd();
    void ShowInterstialAd();
    void RequestInterstitial();
    void RequestRewardedVideo();
    void RequestBanner();
    void SetUpAdUnitIds();
    void OtherApps();
    void RateUs();

    void RewardedVideoSucesess();
    void RewardVideoFailedToLoad();
    void RewardVideoClosed();
    void InterstitialLoaded();
    void InterstitialAdFailedToLoad();
    void InterstitialClosed();
    void OnBannerLoaded();
    void OnBannerFailedToLoad();
    void OnBannerAdClosed();

    // Absent means on.
    [[nodiscard]] static bool advertsOn(SettingsStore& store);
    // After the switch moved: the banner goes at once, or is asked for again.
    void applyAdvertsSetting();

    // The wait before asking again after a failed load of each kind (2 s, doubling to 5 min),
    // kept for the run in the shell's context.
    [[nodiscard]] const RetryDelay& retryDelay(AdKind kind) const;

  protected:
    void awake() override;
    void start() override;
    void onDisable() override;
    void onDestroy() override;

  private:
    [[nodiscard]] AdClient& client() const;
    void listen(AdKind kind, AdListenerId& id, std::function<void(AdManager&, AdEvent::Type)> on);
    void stopListening(AdListenerId& id);
    void retryLater(AdKind kind, std::string_view what, void (AdManager::*request)());
    [[nodiscard]] RetryDelay& delayOf(AdKind kind) const;
    void loadSucceeded(AdKind kind) const { delayOf(kind).succeeded(); }
    [[nodiscard]] bool online() const;
    void payReward();

    AdListenerId videoListener_ = 0;
    AdListenerId interstitialListener_ = 0;
    AdListenerId bannerListener_ = 0;
    ShellContext* shell_;
};

}  // namespace th
