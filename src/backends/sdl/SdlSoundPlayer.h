// One-shot sound through SDL audio; silent, after one log line, when no device will open.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "backends/sdl/SoundMixer.h"
#include "platform/SoundPlayer.h"

namespace th {

class SdlSoundPlayer final : public SoundPlayer {
  public:
    // Mono 16-bit clips by cue number, all at `sampleRate`.
    SdlSoundPlayer(std::vector<std::vector<std::int16_t>> clips, int sampleRate);
    ~SdlSoundPlayer() override;
    SdlSoundPlayer(const SdlSoundPlayer&) = delete;
    SdlSoundPlayer& operator=(const SdlSoundPlayer&) = delete;

    void play(int cue) override;
    // False when the game runs silent.
    [[nodiscard]] bool audible() const { return device_ != 0; }

  private:
    static void fill(void* self, std::uint8_t* stream, int bytes);

    SoundMixer mixer_;
    std::uint32_t device_ = 0;
};

}  // namespace th
