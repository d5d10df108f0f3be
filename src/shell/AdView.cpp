// The video's countdown, its reward at the end and the close of any advert.
#include "shell/AdView.h"

#include <cmath>
#include <string>

#include "platform/Engine.h"
#include "platform/Label.h"

namespace th {

void AdView::start() {
    if (kind == AdKind::RewardedVideo) {
        setWantsEveryFrame(true);
        showCountdown();
    }
}

void AdView::update() {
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
