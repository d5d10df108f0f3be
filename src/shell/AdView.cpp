// The video's countdown, its reward at the end and the close of any advert.
#include "shell/AdView.h"

#include <cmath>
#include <string>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/HitTest.h"
#include "platform/Label.h"
#include "platform/OpacityGroup.h"

namespace th {

void AdView::start() {
    if (kind == AdKind::RewardedVideo) {
        setWantsEveryFrame(true);
        showCountdown();
    }
}

void AdView::update() {
    if (kind == AdKind::Banner) {
        stepAsideFromPanels();
        return;
    }
    // The back key closes the round's advert as its close mark would, once the mark shows.
    if (kind == AdKind::Interstitial && !closed_ && engine().input().backPressedThisFrame()) {
        const GameObject* mark = gameObject().findChild("AdClose");
        if (mark != nullptr && mark->activeInHierarchy()) {
            close();
        }
        return;
    }
    if (kind != AdKind::RewardedVideo || rewarded_ || closed_) {
        return;
    }
    secondsLeft_ -= engine().time().unscaledDeltaTime();
    if (secondsLeft_ <= 0.0) {
        secondsLeft_ = 0.0;
        rewarded_ = true;
        setWantsEveryFrame(false);
        if (report) {
            report(AdEvent::Type::Rewarded);
        }
    }
    showCountdown();
}

// A panel or question open beneath the banner has its title where the banner is: the banner
// steps aside (unseen, untouchable) until the screen is bare again.
void AdView::stepAsideFromPanels() {
    const std::uint64_t revision = engine().visualRevision();
    if (revision == seenRevision_) {
        return;
    }
    seenRevision_ = revision;
    GameObject& banner = gameObject();
    const Hit under = HitTest::beneath(engine().scene(), HitTest::centreOf(banner), &banner);
    const GameObject* root = under.object;
    while (root != nullptr && root->parent() != nullptr) {
        root = root->parent();
    }
    const bool aside = root != nullptr && root->sortingOrder() > 0;
    auto* group = banner.getComponent<OpacityGroup>();
    if (group == nullptr || aside == steppedAside_) {
        return;
    }
    steppedAside_ = aside;
    group->setAlpha(aside ? 0.0F : 1.0F);
    group->setInteractable(!aside);
    group->setBlocksRaycasts(!aside);
}

void AdView::showCountdown() {
    if (countdown == nullptr) {
        return;
    }
    if (rewarded_) {
        countdown->setText("Reward earned");
        return;
    }
    const int second = static_cast<int>(std::ceil(secondsLeft_));
    if (second != shownSecond_) {
        shownSecond_ = second;
        countdown->setText("Reward in " + std::to_string(second));
    }
}

void AdView::remapReferences(const ObjectMap& map) {
    map.remapInPlace(countdown);
}

void AdView::close() {
    if (closed_) {
        return;
    }
    closed_ = true;
    setWantsEveryFrame(false);
    if (report) {
        report(AdEvent::Type::Closed);
    }
    engine().destroy(gameObject());
}

}  // namespace th
