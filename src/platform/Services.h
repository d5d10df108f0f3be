// The services context components reach the platform through (Component::services()).
#pragma once

#include <memory>

namespace th {

class AdClient;
class DataFolder;
class DeviceServices;
class ImageFiles;
class ImagePicker;
class LocalClock;
class NativeToast;
class Random;
class ScriptedDeviceServices;
class SettingsStore;
class SoundPlayer;
class WebClient;

// References to services owned by the app (or a test). Random, sound, native toast and device
// services have stand-ins of their own until one is given (unseeded random numbers, recording
// sound and toast, a device and a web client that are offline, an ad client that loads nothing);
// the settings store, the local clock and the data folder have none, and asking for a missing one
// throws std::logic_error naming it.
class Services {
  public:
    Services();
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    // Gameplay randomness (the deal, the opponents); seeded once per run.
    [[nodiscard]] Random& random() const { return *random_; }
    void setRandom(Random& r) { random_ = &r; }
    // Cosmetic randomness (sparkles, shuffles on screen), so it never changes the next deal.
    [[nodiscard]] Random& cosmeticRandom() const { return *cosmetic_; }
    void setCosmeticRandom(Random& r) { cosmetic_ = &r; }

    [[nodiscard]] SettingsStore& settings() const;
    void setSettings(SettingsStore& s) { settings_ = &s; }
    [[nodiscard]] bool hasSettings() const { return settings_ != nullptr; }

    [[nodiscard]] LocalClock& clock() const;
    void setClock(LocalClock& c) { clock_ = &c; }
    [[nodiscard]] bool hasClock() const { return clock_ != nullptr; }

    [[nodiscard]] DataFolder& dataFolder() const;
    void setDataFolder(DataFolder& d) { dataFolder_ = &d; }
    [[nodiscard]] bool hasDataFolder() const { return dataFolder_ != nullptr; }

    [[nodiscard]] SoundPlayer& sound() const { return *sound_; }
    void setSound(SoundPlayer& s) { sound_ = &s; }
    [[nodiscard]] NativeToast& nativeToast() const { return *toast_; }
    void setNativeToast(NativeToast& t) { toast_ = &t; }
    // Back to the recording stand-in, for a toast service that goes before the engine does.
    void resetNativeToast();
    [[nodiscard]] DeviceServices& device() const { return *device_; }
    void setDevice(DeviceServices& d) { device_ = &d; }
    // Web requests; the stand-in answers every request as refused (no network).
    [[nodiscard]] WebClient& web() const { return *web_; }
    void setWeb(WebClient& w) { web_ = &w; }
    // The desktop's file chooser and dropped files; the stand-in has no chooser.
    [[nodiscard]] ImagePicker& imagePicker() const { return *picker_; }
    void setImagePicker(ImagePicker& p) { picker_ = &p; }
    // Adverts; the stand-in never answers a load, so nothing is shown.
    [[nodiscard]] AdClient& ads() const { return *ads_; }
    void setAds(AdClient& a) { ads_ = &a; }
    // Back to the stand-in, for a client that goes before the engine's objects do.
    void resetAds();
    // Image decoding and PNG writing; the stand-in decodes nothing.
    [[nodiscard]] ImageFiles& images() const { return *images_; }
    void setImages(ImageFiles& i) { images_ = &i; }
    // The stand-in device (offline); the engine makes its quit end the frame loop.
    [[nodiscard]] ScriptedDeviceServices& standInDevice() const;

  private:
    struct StandIns;
    std::unique_ptr<StandIns> standIns_;
    Random* random_;
    Random* cosmetic_;
    SoundPlayer* sound_;
    NativeToast* toast_;
    DeviceServices* device_;
    WebClient* web_;
    AdClient* ads_;
    ImageFiles* images_;
    ImagePicker* picker_;
    SettingsStore* settings_ = nullptr;
    LocalClock* clock_ = nullptr;
    DataFolder* dataFolder_ = nullptr;
};

}  // namespace th
