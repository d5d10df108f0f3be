// The cue recipes.
#include "assets/SoundCues.h"

#include <array>
#include <cmath>

#include "assets/Synth.h"
#include "platform/Log.h"

namespace th {

namespace {

// Equal-tempered pitch of a note counted in semitones from A4.
double note(int semitonesFromA4) {
    // Twelve semitones double the frequency: 12 gives 880 Hz, 3 gives about 523 Hz, and negative
    // counts go below 440.
    return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0);
}

// Semitone offsets from A4 for note(), not frequencies.
constexpr int C5 = 3, E5 = 7, G5 = 10, C6 = 15, E4 = -5, G4 = -2, B4 = 2, Gs5 = 11, B5 = 14,
              E6 = 19;

SoundClip dealt() {
    Synth s(0.2);
    s.noise(0.0, 0.2, 7000, 1400, 1.0, {0.025, 0.06}, 1);
    return s.finish("card dealt", 0.4);
}

SoundClip played() {
    Synth s(0.13);
    // Two layers start together: a very brief noise burst for the snap and a low falling tone for
    // the body.
    s.noise(0.0, 0.05, 9000, 5000, 1.0, {0.001, 0.012}, 2);
    s.tone(0.0, 0.12, 190, 90, 0.7, Wave::Sine, {0.002, 0.035});
    return s.finish("card played", 0.6);
}

SoundClip illegal() {
    Synth s(0.38);
    s.tone(0.0, 0.16, 110, 104, 0.8, Wave::Buzz, {0.01, 0.5});
    // The second buzz starts 0.04 after the first ends at 0.16, and picks up at 104, the pitch
    // where the first stopped.
    s.tone(0.2, 0.18, 104, 98, 0.8, Wave::Buzz, {0.01, 0.5});
    return s.finish("illegal move", 0.4);
}

SoundClip chime(const std::array<int, 3>& notes, const char* name, double level) {
    Synth s(0.75);
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const double f = note(notes[i]);
        // Each note enters 0.09 after the previous one, and its length shrinks by the same amount
        // so that all three end together at 0.75. The last runs from 0.18 for 0.57.
        s.tone(0.09 * static_cast<double>(i), 0.75 - 0.09 * static_cast<double>(i), f, f, 1.0,
               Wave::Bell, {0.004, 0.18});
    }
    return s.finish(name, level);
}

SoundClip fanfare() {
    Synth s(1.15);
    const int notes[] = {C5, E5, G5, C6};
    for (int i = 0; i < 4; ++i) {
        const double f = note(notes[i]);
        const double at = 0.11 * i;
        // The first three notes last 0.3 and overlap, as a new one enters every 0.11. The last
        // starts at 0.33 and holds for the remaining 0.82.
        const double length = i == 3 ? 1.15 - at : 0.3;
        s.tone(at, length, f, f, 1.0, Wave::Triangle, {0.01, i == 3 ? 0.45 : 0.15});
        // A quiet octave above each note brightens the triangle wave.
        s.tone(at, length, 2 * f, 2 * f, 0.25, Wave::Sine, {0.01, 0.2});
    }
    // E5 and G5 sound again under the final C6, with the same start and length, so the fanfare
    // ends on a held chord.
    for (int n : {E5, G5}) {
        s.tone(0.33, 0.82, note(n), note(n), 0.5, Wave::Triangle, {0.02, 0.45});
    }
    return s.finish("round won", 0.6);
}

SoundClip descending() {
    Synth s(1.1);
    // Four neighbouring semitones going down, -2 to -5.
    const int notes[] = {G4, G4 - 1, G4 - 2, G4 - 3};
    for (int i = 0; i < 4; ++i) {
        const double f = note(notes[i]);
        const double at = 0.24 * i;
        const double length = i == 3 ? 1.1 - at : 0.26;
        // The last note also slides down to 0.94 of its pitch, roughly one more semitone.
        s.tone(at, length, f, i == 3 ? f * 0.94 : f, 1.0, Wave::Triangle,
               {0.02, i == 3 ? 0.3 : 0.2});
    }
    return s.finish("round lost", 0.55);
}

SoundClip twoTone() {
    Synth s(0.65);
    s.tone(0.0, 0.3, note(G4), note(G4), 1.0, Wave::Bell, {0.005, 0.15});
    // Enters at 0.22 while the first bell is still sounding until 0.3, so the two tones join
    // without a gap.
    s.tone(0.22, 0.43, note(C5), note(C5), 1.0, Wave::Bell, {0.005, 0.18});
    return s.finish("round ended", 0.5);
}

SoundClip ping() {
    Synth s(0.3);
    s.tone(0.0, 0.3, note(E6), note(E6), 1.0, Wave::Sine, {0.004, 0.07});
    s.tone(0.0, 0.3, 2 * note(E6), 2 * note(E6), 0.15, Wave::Sine, {0.004, 0.04});
    return s.finish("player turn", 0.35);
}

}  // namespace

SoundClip SoundCues::synthesize(SoundCue cue) {
    switch (cue) {
        case SoundCue::CardDealt:
            return dealt();
        case SoundCue::CardPlayed:
            return played();
        case SoundCue::IllegalMove:
            return illegal();
        case SoundCue::TrickWon:
            return chime({E5, Gs5, B5}, "trick won", 0.5);
        case SoundCue::TrickLost:
            return chime({B4, G4, E4}, "trick lost", 0.4);
        case SoundCue::RoundWon:
            return fanfare();
        case SoundCue::RoundLost:
            return descending();
        case SoundCue::RoundEnded:
            return twoTone();
        case SoundCue::PlayerTurn:
            return ping();
    }
    // Reached only when an integer outside the enumerators was cast to SoundCue; the result is a
    // clip without samples.
    return {};
}

const SoundClip& SoundCues::clip(int index) {
    // A function-local static is built once, on the first call, and C++ makes concurrent first
    // calls wait. That first call therefore pays for synthesizing all the cues. Enumerator values
    // double as array positions, so they must stay contiguous from 0 and agree with `count`.
    static const std::array<SoundClip, count> clips = [] {
        std::array<SoundClip, count> made;
        for (int i = 0; i < count; ++i) {
            made[static_cast<std::size_t>(i)] = synthesize(static_cast<SoundCue>(i));
        }
        return made;
    }();
    // Static so that the returned reference stays valid after a bad index.
    static const SoundClip none;
    if (index < 0 || index >= count) {
        Log::warning("No sound cue " + std::to_string(index));
        return none;
    }
    return clips[static_cast<std::size_t>(index)];
}

}  // namespace th
