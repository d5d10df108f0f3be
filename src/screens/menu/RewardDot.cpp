// Reward dots: shown while a reward waits, asked again whenever the rewards may have moved.
#include "screens/menu/RewardDot.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/ObjectMap.h"
#include "screens/menu/MenuKit.h"

namespace th {
namespace {
constexpr float kDotSize = 34.0F;
}  // namespace

RewardDot& RewardDot::attach(MenuKit& kit, GameObject& icon, std::function<bool()> claimable) {
    const float half = icon.size().x / 2.0F;
    Image& picture = kit.picture("RewardDot", &icon, {half * 0.72F, half * 0.72F, 0.0F},
                                 {kDotSize, kDotSize}, MenuArt::dot());
    picture.setRaycastTarget(false);
    auto& component = icon.addComponent<RewardDot>();
    component.claimable = std::move(claimable);
    component.dot = &picture.gameObject();
    component.dot->setActive(false);
    return component;
}

void RewardDot::start() {
    // A day may have turned while the app slept or the clock was moved.
    engine().onApplicationPause.add(this, &RewardDot::paused);
    engine().onLocalClockMoved.add(this, &RewardDot::refresh);
    refresh();
}

void RewardDot::paused(bool background) {
    if (!background) {
        refresh();
    }
}

void RewardDot::refresh() {
    if (dot != nullptr) {
        dot->setActive(claimable && claimable());
    }
}

void RewardDot::refreshAll() {
    // A refresh never adds or removes dots, so the list holds still while it runs.
    for (RewardDot* d : live_) {
        d->refresh();
    }
}

void RewardDot::onEnable() {
    live_.push_back(this);
}

void RewardDot::onDisable() {
    std::erase(live_, this);
}

void RewardDot::remapReferences(const ObjectMap& map) {
    dot = map.remap(dot);
}

}  // namespace th
