// The audio device pulls mixed samples in its own thread; cues are handed over under its lock.
#include "backends/sdl/SdlSoundPlayer.h"

#include <SDL.h>

#include <span>
#include <string>

#include "platform/Log.h"

namespace th {

SdlSoundPlayer::SdlSoundPlayer(std::vector<std::vector<std::int16_t>> clips, int sampleRate)
    : mixer_(std::move(clips)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::line(std::string("Sound off: no audio (") + SDL_GetError() + ")");
        return;
    }
    SDL_AudioSpec want{};
    want.freq = sampleRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 512;  // about 12 ms: a played card sounds with the card
    want.callback = &SdlSoundPlayer::fill;
    want.userdata = this;
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        Log::line(std::string("Sound off: no audio device (") + SDL_GetError() + ")");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    if (driver != nullptr && std::string(driver) == "dummy") {
        Log::line("Sound off: the dummy audio driver plays nothing");
    }
    SDL_PauseAudioDevice(device_, 0);
}

SdlSoundPlayer::~SdlSoundPlayer() {
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlSoundPlayer::play(int cue) {
    if (device_ == 0) {
        return;
    }
    SDL_LockAudioDevice(device_);
    mixer_.play(cue);
    SDL_UnlockAudioDevice(device_);
}

void SdlSoundPlayer::fill(void* self, std::uint8_t* stream, int bytes) {
    auto* player = static_cast<SdlSoundPlayer*>(self);
    // SDL hands over a byte buffer for the 16-bit format it was asked for.
    std::span<std::int16_t> out(reinterpret_cast<std::int16_t*>(stream),
                                static_cast<std::size_t>(bytes) / sizeof(std::int16_t));
    player->mixer_.mix(out);
}

}  // namespace th
