// The nine cues: present, audible, unclipped, click-free, and shaped like their events.
#include "assets/SoundCues.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/Log.h"

namespace th {
namespace {

// Measures the cues' samples to check that they are audible, start and end quietly and move in
// pitch as their events suggest. rms gives loudness as a share of full scale, and crossingRate
// gives a rough pitch for a stretch of time, so a rise or fall shows by comparing two stretches of
// one clip. The clips come from SoundCues by index; one test synthesizes a cue again and compares
// it with the clip.
double rms(const SoundClip& clip) {
    double sum = 0;
    for (std::int16_t s : clip.samples) {
        sum += static_cast<double>(s) * s;
    }
    // The floor of 1 turns an empty clip into a loudness of 0 instead of a division by zero.
    return std::sqrt(sum / static_cast<double>(std::max<std::size_t>(1, clip.samples.size()))) /
           32768.0;
}

// Zero crossings per second in [from, to) seconds: a rough pitch.
double crossingRate(const SoundClip& clip, double from, double to) {
    const auto a = static_cast<std::size_t>(from * SoundClip::sampleRate);
    const auto b =
        std::min(clip.samples.size(), static_cast<std::size_t>(to * SoundClip::sampleRate));
    int crossings = 0;
    // Each sample is compared with the one before it, so the first in the range only serves as a
    // start. Zero counts as positive, and a range past the clip's end gives no crossings.
    for (std::size_t i = a + 1; i < b; ++i) {
        crossings += (clip.samples[i - 1] < 0) != (clip.samples[i] < 0) ? 1 : 0;
    }
    // A tone crosses zero twice per cycle, so 440 Hz reads as about 880. Dividing by the length
    // makes stretches of different lengths comparable.
    return crossings / (to - from);
}

TEST(SoundCues, NineShortAudibleClipsThatStartAndEndInSilence) {
    for (int cue = 0; cue < SoundCues::count; ++cue) {
        const SoundClip& clip = SoundCues::clip(cue);
        ASSERT_FALSE(clip.samples.empty()) << cue;
        EXPECT_FALSE(clip.name.empty()) << cue;
        EXPECT_GE(clip.seconds(), 0.05) << cue;
        EXPECT_LE(clip.seconds(), 1.2) << cue;
        EXPECT_GT(rms(clip), 0.02) << cue;
        // The comparison takes int, since the absolute value of -32768 does not fit in 16 bits.
        const auto loudest =
            std::max_element(clip.samples.begin(), clip.samples.end(),
                             [](int a, int b) { return std::abs(a) < std::abs(b); });
        EXPECT_LT(std::abs(*loudest), 31000) << cue << " clips";
        EXPECT_GT(std::abs(*loudest), 6000) << cue;
        // The first and last four samples must be near zero, because a jump there would be heard
        // as a click.
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_LT(std::abs(clip.samples[i]), 300) << cue << " start";
            EXPECT_LT(std::abs(clip.samples[clip.samples.size() - 1 - i]), 300) << cue << " end";
        }
    }
}

TEST(SoundCues, EveryCueSoundsDifferent) {
    for (int a = 0; a < SoundCues::count; ++a) {
        for (int b = a + 1; b < SoundCues::count; ++b) {
            EXPECT_NE(SoundCues::clip(a).samples, SoundCues::clip(b).samples) << a << " and " << b;
        }
    }
}

TEST(SoundCues, WinningRisesAndLosingFalls) {
    const SoundClip& won = SoundCues::clip(SoundCue::TrickWon);
    const SoundClip& lost = SoundCues::clip(SoundCue::TrickLost);
    // The 15 percent margin keeps a small wobble in the crossing count from passing as a rise.
    EXPECT_GT(crossingRate(won, 0.2, 0.3), crossingRate(won, 0.0, 0.08) * 1.15);
    EXPECT_LT(crossingRate(lost, 0.2, 0.3), crossingRate(lost, 0.0, 0.08) / 1.15);
    const SoundClip& roundLost = SoundCues::clip(SoundCue::RoundLost);
    EXPECT_LT(crossingRate(roundLost, 0.8, 1.0), crossingRate(roundLost, 0.02, 0.2));
    // The buzz is low, the ping high.
    EXPECT_LT(crossingRate(SoundCues::clip(SoundCue::IllegalMove), 0.02, 0.14), 400);
    EXPECT_GT(crossingRate(SoundCues::clip(SoundCue::PlayerTurn), 0.0, 0.1), 2000);
}

TEST(SoundCues, AnUnknownIndexIsAnEmptyClip) {
    // Capture has to run before the bad lookups, because the log check below reads only captured
    // lines.
    Log::startCapture();
    EXPECT_TRUE(SoundCues::clip(SoundCues::count).samples.empty());
    EXPECT_TRUE(SoundCues::clip(-1).samples.empty());
    EXPECT_TRUE(Log::capturedContains("No sound cue"));
    Log::stopCapture();
}

TEST(SoundCues, SynthesisIsRepeatable) {
    // Any noise in a cue must come out the same each time, or the samples would differ here.
    EXPECT_EQ(SoundCues::synthesize(SoundCue::CardDealt).samples,
              SoundCues::clip(SoundCue::CardDealt).samples);
}

}  // namespace
}  // namespace th
