// The audio device pulls mixed samples in its own thread; cues are handed over under its lock.
#include "backends/sdl/SdlSoundPlayer.h"

#include <SDL.h>

#include <limits>
#include <span>
#include <string>

#include "platform/Log.h"

namespace th {

SdlSoundPlayer::SdlSoundPlayer(std::vector<std::vector<std::int16_t>> clips, int sampleRate,
                               ClipMaker maker)
    : mixer_(std::move(clips)),
      maker_(std::move(maker)),
      sampleRate_(sampleRate > 0 ? sampleRate : 44100) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::line(std::string("Sound off: no audio (") + SDL_GetError() + ")");
        return;
    }
    // One trial opening decides, for the whole run, whether the game has sound.
    if (!open()) {
        Log::line(std::string("Sound off: no audio device (") + SDL_GetError() + ")");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    audible_ = true;
    const char* driver = SDL_GetCurrentAudioDriver();
    if (driver != nullptr && std::string(driver) == "dummy") {
        Log::line("Sound off: the dummy audio driver plays nothing");
    }
    close();
}

SdlSoundPlayer::~SdlSoundPlayer() {
    if (audible_) {
        close();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool SdlSoundPlayer::open() {
    SDL_AudioSpec want{};
    want.freq = sampleRate_;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 512;  // about 12 ms: a played card sounds with the card
    want.callback = &SdlSoundPlayer::fill;
    want.userdata = this;
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ != 0) {
        // SDL opens a device paused; without this the callback would never run.
        SDL_PauseAudioDevice(device_, 0);
    }
    return device_ != 0;
}

void SdlSoundPlayer::close() {
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);
        device_ = 0;
    }
}

void SdlSoundPlayer::play(int cue, float volume) {
    if (!audible_) {
        return;
    }
    if (device_ == 0 && !open()) {
        Log::line(std::string("Sound off: the audio device went away (") + SDL_GetError() + ")");
        audible_ = false;
        return;
    }
    // Made outside the audio lock: the mixer goes on meanwhile. No voice plays a cue not made.
    std::vector<std::int16_t> made;
    const bool late =
        maker_ && !mixer_.has(cue) && cue >= 0 && static_cast<std::size_t>(cue) < mixer_.cueCount();
    if (late) {
        made = maker_(cue);
    }
    SDL_LockAudioDevice(device_);
    if (late) {
        mixer_.setClip(cue, std::move(made));
    }
    mixer_.play(cue, volume);
    SDL_UnlockAudioDevice(device_);
    lastSound_ = Clock::now();
}

double SdlSoundPlayer::settle() {
    if (device_ == 0) {
        return std::numeric_limits<double>::infinity();
    }
    SDL_LockAudioDevice(device_);
    const std::size_t left = mixer_.samplesLeft();
    SDL_UnlockAudioDevice(device_);
    if (left > 0) {
        // With 22050 samples left at 44100 Hz this returns 0.5 + 2.0 = 2.5 seconds.
        return static_cast<double>(left) / sampleRate_ + kQuietSeconds;
    }
    // The quiet time counts from the last play call, not from the end of its clip: 1.5 seconds
    // after that call the answer is 0.5.
    const double quiet = std::chrono::duration<double>(Clock::now() - lastSound_).count();
    if (quiet < kQuietSeconds) {
        return kQuietSeconds - quiet;
    }
    close();
    return std::numeric_limits<double>::infinity();
}

void SdlSoundPlayer::fill(void* self, std::uint8_t* stream, int bytes) {
    // SDL passes userdata back untyped; open set it to this player. SDL holds the device lock
    // during the callback, so mix needs no lock of its own.
    auto* player = static_cast<SdlSoundPlayer*>(self);
    // SDL hands over a byte buffer for the 16-bit format it was asked for.
    std::span<std::int16_t> out(reinterpret_cast<std::int16_t*>(stream),
                                static_cast<std::size_t>(bytes) / sizeof(std::int16_t));
    player->mixer_.mix(out);
}

}  // namespace th
