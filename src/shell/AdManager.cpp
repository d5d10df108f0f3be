// The ad controller's requests, the events of the three kinds of advert and the video's reward.
#include "shell/AdManager.h"

#include "cards/Constants.h"
#include "platform/DeviceServices.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/NativeToast.h"
#include "platform/Services.h"
#include "platform/SettingsStore.h"
#include "profile/UserProfileManager.h"
#include "rewards/AchievementInterface.h"
#include "rewards/FortuneWheelManager.h"
#include "shell/InternetChecker.h"
#include "shell/ShellContext.h"

namespace th {
namespace {

using Type = AdEvent::Type;

// Used for the log line when the reward is paid and for the toast when the video closes, so both
// name the same amount.
const std::string kCoinsMessage =
    "Congratulation You've Got Free " + std::to_string(Constants::AD_REWARD) + " Coins";
constexpr const char* kSpinMessage = "You've Got 1 free Spin";

}  // namespace

// The kind's numeric value is the index, so adRetryDelays needs an entry for each kind in enum
// order. The delays belong to the shell and are changed through its pointer, which is why a const
// method can hand out a mutable reference.
RetryDelay& AdManager::delayOf(AdKind kind) const {
    return shell_->adRetryDelays.at(static_cast<std::size_t>(kind));
}

const RetryDelay& AdManager::retryDelay(AdKind kind) const {
    return delayOf(kind);
}

bool AdManager::advertsOn(SettingsStore& store) {
    return !store.hasKey(ADVERTS) || store.getInt(ADVERTS) != 0;
}

AdClient& AdManager::client() const {
    return services().ads();
}

// Subscribes to the rewarded video here, before start() asks for the first load; the other two
// kinds subscribe when they are requested.
void AdManager::awake() {
    if (!shell_->adverts) {
        shell_->adverts.fill(*this);
    }
    // listen() does nothing for a nonzero id, so the ids are cleared to make this object subscribe
    // for itself.
    videoListener_ = interstitialListener_ = bannerListener_ = 0;
    listen(AdKind::RewardedVideo, videoListener_, [](AdManager& m, Type type) {
        if (type == Type::Loaded) {
            m.loadSucceeded(AdKind::RewardedVideo);
        } else if (type == Type::FailedToLoad) {
            m.RewardVideoFailedToLoad();
        } else if (type == Type::Rewarded) {
            m.RewardedVideoSucesess();
        } else if (type == Type::Closed) {
            m.RewardVideoClosed();
        }
    });
    SetUpAdUnitIds();
}

void AdManager::start() {
    // The client is initialised before any of the loads below.
    client().initialize(Constants::ANDROID_APP_ID);
    RequestInterstitial();
    RequestRewardedVideo();
    RequestBanner();
    Log::warning("Ad Started");
}

// The banner's listener is kept until onDestroy().
void AdManager::onDisable() {
    stopListening(videoListener_);
    stopListening(interstitialListener_);
}

void AdManager::onDestroy() {
    stopListening(videoListener_);
    stopListening(interstitialListener_);
    // Nothing may call into a controller that is gone, so the banner's listener goes too.
    stopListening(bannerListener_);
    client().destroy(AdKind::Banner);
    client().destroy(AdKind::Interstitial);
    shell_->adverts.release(*this);
}

// A nonzero id means the subscription exists, so the Request methods can run again and again
// without events being handled twice.
void AdManager::listen(AdKind kind, AdListenerId& id,
                       std::function<void(AdManager&, AdEvent::Type)> on) {
    if (id != 0) {
        return;
    }
    // The callback holds a weak token and checks it before touching `this`; an event that arrives
    // after the controller is gone is dropped.
    std::weak_ptr<void> life = lifeToken();
    id = client().subscribe(kind, [this, life, on = std::move(on)](const AdEvent& event) {
        if (!life.expired()) {
            if (!event.message.empty()) {
                Log::line("Advert: " + event.message);
            }
            on(*this, event.type);
        }
    });
}

// Clearing the id lets listen() subscribe again and makes a second call harmless, as when
// onDestroy() follows onDisable(). Without an owner the client is not called.
void AdManager::stopListening(AdListenerId& id) {
    if (id != 0 && hasOwner()) {
        client().unsubscribe(id);
    }
    id = 0;
}

void AdManager::SetUpAdUnitIds() {
    interstitialAdUnitId = Constants::ANDROID_INTERSTITIAL_ADUNIT_ID;
    rewardedAdUnitId = Constants::ANDROID_REWARDED_ADUNIT_ID;
    bannerAdUnitId = Constants::ANDROID_BANNER_ADUNIT_ID;
}

void AdManager::RequestInterstitial() {
    // Subscribed before the load, so that a result reported during load() is not missed.
    listen(AdKind::Interstitial, interstitialListener_, [](AdManager& m, Type type) {
        if (type == Type::Loaded) {
            m.InterstitialLoaded();
        } else if (type == Type::FailedToLoad) {
            m.InterstitialAdFailedToLoad();
        } else if (type == Type::Closed) {
            m.InterstitialClosed();
        }
    });
    client().load(AdKind::Interstitial, interstitialAdUnitId);
}

void AdManager::RequestRewardedVideo() {
    // Each new video starts as not yet earned, so an earlier reward cannot trigger the toast for
    // this one.
    isSuccessful = false;
    client().load(AdKind::RewardedVideo, rewardedAdUnitId);
    Log::line("Request Rewarded Video");
}

// With adverts off this neither subscribes nor loads, so callers such as the retry and the close
// event need no check of their own.
void AdManager::RequestBanner() {
    if (!advertsOn(services().settings())) {
        return;
    }
    listen(AdKind::Banner, bannerListener_, [](AdManager& m, Type type) {
        if (type == Type::Loaded) {
            m.OnBannerLoaded();
        } else if (type == Type::FailedToLoad) {
            m.OnBannerFailedToLoad();
        } else if (type == Type::Closed) {
            m.OnBannerAdClosed();
        }
    });
    client().load(AdKind::Banner, bannerAdUnitId);
    client().show(AdKind::Banner);
    Log::line("Showing Banner AD");
}

void AdManager::applyAdvertsSetting() {
    if (advertsOn(services().settings())) {
        RequestBanner();
    } else {
        // Drops a retry still waiting from a failed load. The name must match the one
        // OnBannerFailedToLoad() schedules under.
        cancelInvoke("RequestBanner");
        client().destroy(AdKind::Banner);
    }
}

// Choosing one purpose clears the other, so a video pays either the spin or the coins. If no
// purpose has been chosen yet, both flags are false and a watched video only counts towards the
// quest.
void AdManager::ShowAd(int i) {
    if (i == kForSpin) {
        watchForSpin = true;
        watchForChips = false;
    } else if (i == kForChips) {
        watchForChips = true;
        watchForSpin = false;
    }
    Log::line("Showing Video AD");
    ShowVideoAd();
}

bool AdManager::online() const {
    // The connectivity check's last answer, the same one the menu's exit step reads.
    return InternetChecker::isInternetAvailable;
}

// The connection check comes last and does not gate the video: a loaded one is shown even when
// offline, and the connection message is then requested as a second toast.
void AdManager::ShowVideoAd() {
    NativeToast& toast = services().nativeToast();
    if (client().isLoaded(AdKind::RewardedVideo)) {
        toast.show("Showing Ad ...");
        client().show(AdKind::RewardedVideo);
    } else {
        toast.show("No Vidoe Ad Available Please Try Later!");
    }
    if (!online()) {
        toast.show("Please Chek Your Internet Connection !");
    }
}

// Does nothing if no interstitial is ready; the caller is not made to wait for one.
void AdManager::ShowInterstialAd() {
    if (advertsOn(services().settings()) && client().isLoaded(AdKind::Interstitial)) {
        client().show(AdKind::Interstitial);
    }
}

// The reward is paid on the Rewarded event, not on closing; RewardVideoClosed() only tells the
// player. The profile is refreshed after payReward() has committed, and only if there is one.
void AdManager::RewardedVideoSucesess() {
    Log::line("Rewarded ad has completed. The user should be rewarded now.");
    isSuccessful = true;
    payReward();
    if (UserProfileManager* profile = shell_->profile.get()) {
        profile->UpdateProfile();
    }
    Log::line("RequestVideoAd");
}

void AdManager::payReward() {
    // The coins, their ledger row and the quest's count are kept together or not at all.
    SettingsStore::Transaction reward(UserProfileManager::store());
    if (watchForChips) {
        UserProfileManager::MoveCoins(Constants::AD_REWARD, "reward");
        Log::line(kCoinsMessage);
    } else if (watchForSpin) {
        FortuneWheelManager::AvailSpin(shell_->wheel);
        Log::line(kSpinMessage);
    }
    // Counted for every rewarded video, whichever purpose was chosen.
    AchievementInterface::Increment(kVideoQuest);
    // Must stay the last step: it is what makes the changes above permanent as one unit.
    reward.commit();
}

void AdManager::RewardVideoClosed() {
    Log::line("RewardVideoClosed");
    // True only if Rewarded arrived before Closed. A video closed early shows no toast, but the
    // next one is requested either way.
    if (isSuccessful) {
        if (watchForChips) {
            services().nativeToast().show(kCoinsMessage);
        }
        if (watchForSpin) {
            services().nativeToast().show(kSpinMessage);
        }
    }
    isSuccessful = false;
    RequestRewardedVideo();
}

void AdManager::RewardVideoFailedToLoad() {
    Log::line("RewardVideoFailedToLoad");
    isSuccessful = false;
    retryLater(AdKind::RewardedVideo, "RequestRewardedVideo", &AdManager::RequestRewardedVideo);
}

// At most one retry per name is pending. The early return comes before failed(), so a second
// failure reported during the wait neither lengthens the delay nor queues another request.
void AdManager::retryLater(AdKind kind, std::string_view what, void (AdManager::*request)()) {
    if (isInvoking(what)) {
        return;
    }
    const double wait = delayOf(kind).failed();
    invoke(std::string(what), wait, [this, request] { (this->*request)(); });
}

// A successful load resets this kind's retry delay, so a later failure starts again from the short
// wait.
void AdManager::InterstitialLoaded() {
    loadSucceeded(AdKind::Interstitial);
    Log::line("interstitial ad Loded");
}

void AdManager::InterstitialAdFailedToLoad() {
    retryLater(AdKind::Interstitial, "RequestInterstitial", &AdManager::RequestInterstitial);
}

// The next interstitial is requested as soon as this one closes, to have it loaded before
// ShowInterstialAd() is called again.
void AdManager::InterstitialClosed() {
    RequestInterstitial();
}

void AdManager::OnBannerLoaded() {
    loadSucceeded(AdKind::Banner);
    Log::line("Banner Ad Loaded");
    // Checked again because the player may have switched adverts off while the banner was loading.
    if (advertsOn(services().settings())) {
        client().show(AdKind::Banner);
    }
}

void AdManager::OnBannerFailedToLoad() {
    Log::line("Banner Ad Failed to load");
    retryLater(AdKind::Banner, "RequestBanner", &AdManager::RequestBanner);
}

void AdManager::OnBannerAdClosed() {
    Log::line("Banner Ad Closed");
    // RequestBanner() checks the setting itself, so a banner that closes after adverts were
    // switched off is not requested again.
    RequestBanner();
}

void AdManager::OtherApps() {
    services().device().openLink("market://search?q=pub:Varnok");
}

// The package id is read from the device service, so the link follows the installed app and not a
// fixed name.
void AdManager::RateUs() {
    services().device().openLink("market://details?id=" + services().device().packageId());
}

}  // namespace th
