// The services context and its stand-ins for what the app has not given.
#include "platform/Services.h"

#include <stdexcept>

#include "platform/ImageFiles.h"
#include "platform/ImagePicker.h"
#include "platform/Random.h"
#include "platform/RecordingNativeToast.h"
#include "platform/RecordingSoundPlayer.h"
#include "platform/ScriptedAdClient.h"
#include "platform/ScriptedDeviceServices.h"
#include "platform/ScriptedWebClient.h"

namespace th {

// Holds the default services that a Services object points at from construction, so most getters
// work before the app supplies anything. Setters only redirect a pointer and take no ownership,
// while these objects live as long as the Services, which lets the reset methods point back to
// them. The settings store, clock and data folder have no default, and their getters throw until
// one is set.
struct Services::StandIns {
    SeededRandom random;
    SeededRandom cosmetic;
    RecordingSoundPlayer sound;
    RecordingNativeToast toast;
    ScriptedDeviceServices device;
    ScriptedWebClient web;
    ScriptedAdClient ads;
    NoImageFiles images;
    NoDesktopChooser picker;
};

Services::Services()
    : standIns_(std::make_unique<StandIns>()),
      random_(&standIns_->random),
      cosmetic_(&standIns_->cosmetic),
      sound_(&standIns_->sound),
      toast_(&standIns_->toast),
      device_(&standIns_->device),
      web_(&standIns_->web),
      ads_(&standIns_->ads),
      images_(&standIns_->images),
      picker_(&standIns_->picker) {}

// Defined here because unique_ptr needs the complete StandIns type to delete it.
Services::~Services() = default;

SettingsStore& Services::settings() const {
    // Callers that can do without a store ask hasSettings() first.
    if (settings_ == nullptr) {
        throw std::logic_error("no settings store was given to the engine");
    }
    return *settings_;
}

LocalClock& Services::clock() const {
    if (clock_ == nullptr) {
        throw std::logic_error("no local clock was given to the engine");
    }
    return *clock_;
}

DataFolder& Services::dataFolder() const {
    if (dataFolder_ == nullptr) {
        throw std::logic_error("no data folder was given to the engine");
    }
    return *dataFolder_;
}

void Services::resetNativeToast() {
    toast_ = &standIns_->toast;
}

void Services::resetAds() {
    ads_ = &standIns_->ads;
}

ScriptedDeviceServices& Services::standInDevice() const {
    return standIns_->device;
}

}  // namespace th
