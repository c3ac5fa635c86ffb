/*
 * Synthesizes short clips and measures their samples. A clip is interleaved 16-bit stereo, so a
 * moment in seconds is found at index seconds * rate * 2, and the low rates keep those numbers
 * easy to follow.
 */
#include "platform/sdl/SoundSynth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

using namespace Engine;

namespace {
// The bounds are sample indices, not frames. A range past the end is cut short, and an empty one
// gives 0.
int Peak(const std::vector<std::int16_t>& s, std::size_t from, std::size_t to) {
    int peak = 0;
    for (std::size_t i = from; i < to && i < s.size(); ++i)
        peak = std::max(peak, std::abs(static_cast<int>(s[i])));
    return peak;
}
}  // namespace

TEST(SoundSynth, ClipLastsUntilTheLastToneEndsAndPlacesTonesInTime) {
    SoundDescription d;
    SoundTone late;
    late.start = 0.5f;
    late.seconds = 0.25f;
    late.attack = 0.0f;
    late.release = 0.0f;
    d.tones = {late};
    const auto s = SoundSynth::Synthesize(d, 1000);
    // The tone ends at 0.5 + 0.25 s, which is 750 frames at 1000 Hz; its start lies at sample 0.5
    // * 1000 * 2 = 1000.
    ASSERT_EQ(s.size(), 750u * 2);  // stereo frames
    EXPECT_EQ(Peak(s, 0, 1000), 0) << "silence before the tone starts";
    EXPECT_GT(Peak(s, 1000, 1500), 30000);
    for (std::size_t i = 0; i < s.size(); i += 2)
        EXPECT_EQ(s[i], s[i + 1]);
}

TEST(SoundSynth, EnvelopeRisesAndFallsAndLengthPadsLoops) {
    SoundDescription d;
    d.length = 2.0f;
    SoundTone t;
    t.wave = Waveform::Square;
    t.seconds = 1.0f;
    t.attack = 0.5f;
    t.release = 0.5f;
    d.tones = {t};
    const auto s = SoundSynth::Synthesize(d, 1000);
    ASSERT_EQ(s.size(), 2000u * 2);
    // 40 samples are the first 20 ms of a 500 ms attack.
    EXPECT_LT(Peak(s, 0, 40), 3000);       // near silent at the start of the attack
    EXPECT_GT(Peak(s, 980, 1020), 30000);  // full at the middle
    EXPECT_LT(Peak(s, 1960, 2000), 3000);  // faded by the end
    EXPECT_EQ(Peak(s, 2000, 4000), 0);     // the loop's tail is silent
}

TEST(SoundSynth, VolumeScalesAndTooLongIsCut) {
    SoundDescription d;
    d.volume = 0.25f;
    SoundTone t;
    t.wave = Waveform::Square;
    t.seconds = 1000.0f;
    t.attack = 0;
    t.release = 0;
    d.tones = {t};
    const auto s = SoundSynth::Synthesize(d, 100);
    EXPECT_EQ(s.size(), static_cast<std::size_t>(SoundSynth::kMaxSeconds * 100) * 2);
    // A square wave without attack reaches full scale at once, so the peak shows the volume alone:
    // 32767 / 4 is 8191.
    EXPECT_NEAR(Peak(s, 0, 200), 32767 / 4, 2);
}
