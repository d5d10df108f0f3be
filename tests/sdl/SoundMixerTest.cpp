// The one-shot mixer: overlapping clips add up, loud sums clamp, finished voices fall silent.
#include "backends/sdl/SoundMixer.h"

#include <gtest/gtest.h>

#include <vector>

namespace th::test {
namespace {

// Plays short clips with easily told sample values through a SoundMixer and compares the mixed
// samples with sums worked out by hand. Clips are given to the constructor or setClip, play starts
// a voice on one by its index, and each call of mix carries every voice forward by the length of
// the buffer. Successive calls of mixed on one mixer therefore continue where the last one
// stopped.
std::vector<std::int16_t> constant(std::size_t n, std::int16_t value) {
    return std::vector<std::int16_t>(n, value);
}

// The buffer starts out full of 1234 so that a sample mix leaves unwritten shows up, even where
// silence is expected.
std::vector<std::int16_t> mixed(SoundMixer& mixer, std::size_t n) {
    std::vector<std::int16_t> out(n, 1234);
    mixer.mix(out);
    return out;
}

TEST(SoundMixerTest, NothingPlayingIsSilence) {
    SoundMixer mixer({constant(10, 100)});
    EXPECT_EQ(mixed(mixer, 8), constant(8, 0));
}

TEST(SoundMixerTest, OverlappingClipsAddAndEachEndsOnItsOwn) {
    SoundMixer mixer({constant(6, 100), constant(3, 1000)});
    mixer.play(0);
    mixer.play(1);
    EXPECT_EQ(mixer.playing(), 2);
    // The samples left are those of the longest voice, 6, not the sum 6 + 3.
    EXPECT_EQ(mixer.samplesLeft(), 6U);
    const std::vector<std::int16_t> expected{1100, 1100, 1100, 100, 100, 100, 0, 0};
    EXPECT_EQ(mixed(mixer, 8), expected);
    EXPECT_EQ(mixer.playing(), 0);
    EXPECT_EQ(mixer.samplesLeft(), 0U);
}

TEST(SoundMixerTest, AClipPutInPlaceLatePlaysAndCuesOutsideTheListStayIgnored) {
    SoundMixer mixer({{}, {}});
    EXPECT_FALSE(mixer.has(1));
    mixer.play(1);
    EXPECT_EQ(mixer.playing(), 0) << "a cue not yet made is silent, not a crash";
    mixer.setClip(1, constant(4, 50));
    // Index 7 lies past the two slots, so setClip drops the clip instead of growing the list.
    mixer.setClip(7, constant(4, 50));
    EXPECT_TRUE(mixer.has(1));
    EXPECT_FALSE(mixer.has(7));
    EXPECT_FALSE(mixer.has(-1));
    mixer.play(1);
    EXPECT_EQ(mixed(mixer, 4), constant(4, 50));
}

TEST(SoundMixerTest, EachVoicePlaysAtItsOwnVolume) {
    struct Case {
        float volume;
        std::int16_t sample;  // of a clip at 1000
        int voices;
    };
    // Volumes above 1 play as 1, and zero or less starts no voice at all.
    for (const Case c : {Case{1.0F, 1000, 1}, Case{0.5F, 500, 1}, Case{0.25F, 250, 1},
                         Case{2.0F, 1000, 1}, Case{0.0F, 0, 0}, Case{-1.0F, 0, 0}}) {
        SCOPED_TRACE(c.volume);
        SoundMixer mixer({constant(4, 1000)});
        mixer.play(0, c.volume);
        EXPECT_EQ(mixer.playing(), c.voices) << "a silent cue takes no voice";
        EXPECT_EQ(mixed(mixer, 4), constant(4, c.sample));
    }
    // Two voices at their own levels add up.
    SoundMixer mixer({constant(2, 1000)});
    mixer.play(0, 0.5F);
    mixer.play(0, 0.25F);
    EXPECT_EQ(mixed(mixer, 2), constant(2, 750));
}

TEST(SoundMixerTest, SameCueTwiceOverlapsItself) {
    SoundMixer mixer({std::vector<std::int16_t>{10, 20, 30, 40}});
    mixer.play(0);
    EXPECT_EQ(mixed(mixer, 2), (std::vector<std::int16_t>{10, 20}));
    mixer.play(0);
    // The first voice goes on with 30, 40 while the second starts at 10, 20, giving 40, 60; then
    // the second plays its last two samples alone.
    EXPECT_EQ(mixed(mixer, 4), (std::vector<std::int16_t>{40, 60, 30, 40}));
}

// One sample value for each of three clips played together, and the sum after clamping to 16 bits.
struct ClampCase {
    std::int16_t a;
    std::int16_t b;
    std::int16_t c;
    std::int16_t expected;
};

class SoundMixerClampTest : public ::testing::TestWithParam<ClampCase> {};

TEST_P(SoundMixerClampTest, SumIsClampedOnceAtTheEnd) {
    const ClampCase& k = GetParam();
    SoundMixer mixer({constant(4, k.a), constant(4, k.b), constant(4, k.c)});
    mixer.play(0);
    mixer.play(1);
    mixer.play(2);
    EXPECT_EQ(mixed(mixer, 4), constant(4, k.expected));
}

// In the third row, clamping after each addition would give 32767 - 30000 = 2767 instead of 30000;
// in the last it would give 32766.
INSTANTIATE_TEST_SUITE_P(Sums, SoundMixerClampTest,
                         ::testing::Values(ClampCase{30000, 30000, 0, 32767},
                                           ClampCase{-30000, -30000, -30000, -32768},
                                           // Loud parts that cancel are not clipped on the way.
                                           ClampCase{30000, 30000, -30000, 30000},
                                           ClampCase{32767, 1, -1, 32767}));

TEST(SoundMixerTest, LongBuffersAreMixedWhole) {
    SoundMixer mixer({constant(5000, 7)});
    mixer.play(0);
    const std::vector<std::int16_t> out = mixed(mixer, 6000);
    // The clip's last sample is at 4999, so these indexes catch a mix that stops early or runs one
    // too far.
    EXPECT_EQ(out[0], 7);
    EXPECT_EQ(out[4999], 7);
    EXPECT_EQ(out[5000], 0);
}

TEST(SoundMixerTest, UnknownCuesAndEmptyClipsAreIgnored) {
    SoundMixer mixer({constant(4, 5), {}});
    mixer.play(-1);
    mixer.play(1);
    mixer.play(9);
    EXPECT_EQ(mixer.playing(), 0);
}

TEST(SoundMixerTest, WhenEveryVoiceIsBusyTheNearlyFinishedOneGivesWay) {
    std::vector<std::vector<std::int16_t>> clips{constant(100, 1), constant(3, 1000)};
    SoundMixer mixer(clips);
    // Starts one voice fewer than the limit, leaving a single voice for the short clip.
    for (std::size_t i = 0; i + 1 < SoundMixer::kVoices; ++i) {
        mixer.play(0);
    }
    mixer.play(1);
    (void)mixed(mixer, 1);
    mixer.play(1);  // takes the short clip's voice, which has 2 samples left
    EXPECT_EQ(mixer.playing(), static_cast<int>(SoundMixer::kVoices));
    const std::vector<std::int16_t> out = mixed(mixer, 3);
    // The 15 long voices add 1 each, and the restarted short clip adds 1000. Had a long voice
    // given way instead, the old short one would still sound and the first sample would be 14 +
    // 2000.
    EXPECT_EQ(out[0], 15 + 1000);
    EXPECT_EQ(out[2], 15 + 1000);
}

}  // namespace
}  // namespace th::test
