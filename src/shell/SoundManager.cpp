// Sound effects by number, gated by the sound switch, and the on/off icon.
#include "shell/SoundManager.h"

#include <string>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/SettingsStore.h"
#include "platform/SoundPlayer.h"
#include "shell/Settings.h"

namespace th {

// Gates each sound on two things: the class-wide switch and a player taken from the engine's
// services in awake. Flipping the switch therefore silences every manager, while the icon is
// redrawn only on the manager that was asked.
SoundManager* SoundManager::on(Engine& engine) {
    GameObject* holder = engine.find(kObjectName);
    return holder == nullptr ? nullptr : holder->getComponent<SoundManager>();
}

void SoundManager::awake() {
    audioSource = &services().sound();
    // soundStatus may already be off from an earlier screen, so the icon is drawn from it at once
    // instead of being left as laid out.
    showIcon();
}

void SoundManager::Play(int index) {
    if (!soundStatus || audioSource == nullptr) {
        return;
    }
    if (index < 0 || static_cast<std::size_t>(index) >= soundFiles.size()) {
        Log::line("Exception : no sound " + std::to_string(index));
        return;
    }
    audioSource->play(soundFiles[static_cast<std::size_t>(index)],
                      static_cast<float>(level) / 100.0F);
}

void SoundManager::changeStatus() {
    soundStatus = !soundStatus;
    // One sound setting: the speaker, the settings panel and the next screen all agree.
    services().settings().setInt(Settings::AUDIO, soundStatus ? 1 : 0);
    showIcon();
    if (Settings* panel = engine().findObjectOfType<Settings>()) {
        panel->setupAudio();
    }
}

void SoundManager::showIcon() {
    Image* image = statusImage != nullptr ? statusImage->getComponent<Image>() : nullptr;
    if (image != nullptr) {
        image->setPicture(icons[soundStatus ? 0 : 1]);
    }
}

}  // namespace th
