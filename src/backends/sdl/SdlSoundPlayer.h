// One-shot sound through SDL audio; silent, after one log line, when no device will open.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

#include "backends/sdl/SoundMixer.h"
#include "platform/SoundPlayer.h"

namespace th {

class SdlSoundPlayer final : public SoundPlayer {
  public:
    // Makes a cue's clip the first time it is played.
    using ClipMaker = std::function<std::vector<std::int16_t>(int cue)>;

    // Mono 16-bit clips by cue number, all at `sampleRate`; an empty clip is made by `maker`
    // (when given) the first time its cue plays.
    SdlSoundPlayer(std::vector<std::vector<std::int16_t>> clips, int sampleRate,
                   ClipMaker maker = {});
    ~SdlSoundPlayer() override;
    SdlSoundPlayer(const SdlSoundPlayer&) = delete;
    SdlSoundPlayer& operator=(const SdlSoundPlayer&) = delete;

    using SoundPlayer::play;
    void play(int cue, float volume) override;
    // SDL's audio thread wakes all the time while a device is open, so the device closes after
    // a short quiet spell and opens again with the next sound. Returns the seconds until this
    // should be called again (infinity when there is nothing to do).
    double settle();
    // False when the game runs silent.
    [[nodiscard]] bool audible() const { return audible_; }

    static constexpr double kQuietSeconds = 2.0;

  private:
    using Clock = std::chrono::steady_clock;

    bool open();
    void close();
    static void fill(void* self, std::uint8_t* stream, int bytes);

    SoundMixer mixer_;
    ClipMaker maker_;
    int sampleRate_;
    std::uint32_t device_ = 0;
    bool audible_ = false;
    Clock::time_point lastSound_{};
};

}  // namespace th
