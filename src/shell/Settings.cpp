// Reading, normalising and writing the player settings behind the panel's toggles.
#include "shell/Settings.h"

#include <algorithm>
#include <string>

#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Label.h"
#include "platform/Services.h"
#include "platform/SettingsStore.h"
#include "platform/Slider.h"
#include "platform/Toggle.h"
#include "shell/AdManager.h"
#include "shell/ForcedCards.h"
#include "shell/GameSpeed.h"
#include "shell/OpponentLevel.h"
#include "shell/ShellContext.h"
#include "shell/SoundManager.h"
#include "shell/Tips.h"

namespace th {

// Ties the panel's controls to the settings store. The setup methods read stored values and show
// them, and start() runs them all once. The handlers for sevens, sound, speed and opponents write
// the store first and then rerun their setup, so the control shows what was actually kept. Setup
// skips a control that is null, so a layout may leave some out.
void Settings::start() {
    setupSevens();
    setupAudio();
    setupAdverts();
    setupSpeed();
    setupTips();
    setupOpponents();
    setupForcedCards();
}

// Writes back even when nothing changed, so a stored 7 or -3 becomes 1 and later readers of the
// key find 0 or 1. The method can be const because the store lies outside this object.
int Settings::normalised(std::string_view key) const {
    SettingsStore& store = services().settings();
    const int value = store.getInt(key) != 0 ? 1 : 0;
    store.setInt(key, value);
    return value;
}

void Settings::setupSevens() {
    sevensAreHigh = normalised(SEVENS);
    if (sevensToggle != nullptr) {
        sevensToggle->setIsOn(sevensAreHigh == 1, false);
    }
}

int Settings::storedVolume(SettingsStore& store) {
    // A missing key must mean full volume, hence hasKey before getInt. Stored values of 0, -5 or
    // 250 also give 100.
    const int level = store.hasKey(VOLUME) ? store.getInt(VOLUME) : kFullVolume;
    return level >= 1 && level <= kFullVolume ? level : kFullVolume;
}

void Settings::setupAudio() {
    const bool on = normalised(AUDIO) == 1;
    const int level = storedVolume(services().settings());
    // These statics are set even when the screen has no SoundManager, and before showIcon() is
    // called below.
    SoundManager::soundStatus = on;
    SoundManager::level = level;
    if (volumeSlider != nullptr) {
        // Off shows as 0 while SoundManager::level keeps the real level: stored 40 with sound off
        // gives a slider at 0 and a level of 40.
        volumeSlider->setValue(static_cast<float>(on ? level : 0), false);
    }
    if (volumeText != nullptr) {
        volumeText->setText(std::to_string(on ? level : 0));
    }
    // The icon on this screen would otherwise show the old state.
    if (SoundManager* sound = SoundManager::on(engine())) {
        sound->showIcon();
    }
    if (audioToggle != nullptr) {
        audioToggle->setIsOn(on, false);
    }
}

// Despite the general name, only the sevens switch is handled; setupSevens then refreshes
// sevensAreHigh from the store.
void Settings::toggleSettings() {
    const bool on = sevensToggle != nullptr && sevensToggle->isOn();
    services().settings().setInt(SEVENS, on ? 1 : 0);
    setupSevens();
}

void Settings::toggleAudio() {
    const bool on = audioToggle != nullptr && audioToggle->isOn();
    services().settings().setInt(AUDIO, on ? 1 : 0);
    setupAudio();
}

void Settings::changeVolume() {
    if (volumeSlider == nullptr) {
        return;
    }
    // The cast drops the fraction, so 0.7 counts as 0 and turns sound off, and 40.6 is stored as
    // 40; setupAudio then moves the slider to that whole number.
    const int level = static_cast<int>(volumeSlider->value());
    SettingsStore& store = services().settings();
    if (level <= 0) {
        // VOLUME is left untouched here, which is what lets toggleAudio bring back the last level
        // above 0.
        store.setInt(AUDIO, 0);
    } else {
        store.setInt(VOLUME, std::min(level, kFullVolume));
        store.setInt(AUDIO, 1);
    }
    setupAudio();
}

void Settings::setupAdverts() {
    if (advertsToggle != nullptr) {
        advertsToggle->setIsOn(AdManager::advertsOn(services().settings()), false);
    }
}

void Settings::toggleAdverts() {
    const bool on = advertsToggle != nullptr && advertsToggle->isOn();
    // The store is written before the live adverts are told, because applyAdvertsSetting is given
    // no value. Without live adverts only the stored choice changes.
    services().settings().setInt(AdManager::ADVERTS, on ? 1 : 0);
    if (AdManager* adverts = shell_->adverts.get()) {
        adverts->applyAdvertsSetting();
    }
}

void Settings::setupSpeed() {
    if (speedText != nullptr) {
        speedText->setText(std::string(GameSpeed::name(GameSpeed::stored(services().settings()))));
    }
}

void Settings::cycleSpeed() {
    SettingsStore& store = services().settings();
    // The next pace is worked out from the stored one, not from the label, so cycling works
    // without speedText.
    GameSpeed::store(store, GameSpeed::next(GameSpeed::stored(store)));
    setupSpeed();
}

void Settings::setupOpponents() {
    if (opponentsText != nullptr) {
        opponentsText->setText(
            std::string(OpponentLevel::name(OpponentLevel::stored(services().settings()))));
    }
}

void Settings::cycleOpponents() {
    SettingsStore& store = services().settings();
    OpponentLevel::store(store, OpponentLevel::next(OpponentLevel::stored(store)));
    setupOpponents();
}

void Settings::TogglePanel(bool state) {
    if (animator != nullptr) {
        animator->setBool(SlideIn, state);
    }
    if (blocker != nullptr) {
        blocker->setActive(state);
    }
}

bool Settings::isOpen() const {
    // The animator's flag is the only record of the panel being open; without an animator this is
    // false even after TogglePanel(true).
    return animator != nullptr && animator->getBool(SlideIn);
}

// A new control pointer needs its line here, or a clone would keep pointing at the original's
// control. shell_ is left out because clones share the one context.
void Settings::remapReferences(const ObjectMap& map) {
    map.remapInPlace(animator);
    map.remapInPlace(blocker);
    map.remapInPlace(sevensToggle);
    map.remapInPlace(audioToggle);
    volumeSlider = map.remap(volumeSlider);
    volumeText = map.remap(volumeText);
    map.remapInPlace(advertsToggle);
    map.remapInPlace(speedText);
    map.remapInPlace(tipsToggle);
    map.remapInPlace(opponentsText);
    map.remapInPlace(forcedToggle);
}

void Settings::setupTips() {
    if (tipsToggle != nullptr) {
        tipsToggle->setIsOn(Tips::on(services().settings()), false);
    }
}

void Settings::toggleTips() {
    // A missing toggle reads as off, so calling this without one stores tips as off.
    Tips::choose(services().settings(), tipsToggle != nullptr && tipsToggle->isOn());
}

void Settings::setupForcedCards() {
    if (forcedToggle != nullptr) {
        forcedToggle->setIsOn(ForcedCards::on(services().settings()), false);
    }
}

void Settings::toggleForcedCards() {
    // As with tips, no toggle means the choice passed on is off.
    ForcedCards::choose(services().settings(), forcedToggle != nullptr && forcedToggle->isOn());
}

}  // namespace th
