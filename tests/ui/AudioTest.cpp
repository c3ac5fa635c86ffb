/*
 * Checks which clips, vibrations and music calls reach the recording devices, and how the
 * profile's sound, music and vibration switches hold them back. UIFeedback pairs a clip with an
 * impulse, while AudioController plays clips alone. The music tests build on the same fixture and
 * move the harness clock, because the music starts one second after the first update.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/Assets.h"
#include "platform/Harness.h"
#include "platform/PreferenceStore.h"
#include "platform/RecordingAudioDevice.h"
#include "platform/RecordingDevice.h"
#include "profile/ProfileManager.h"
#include "shell/AudioController.h"
#include "shell/BackgroundMusic.h"
#include "shell/HapticFeedbackGenerator.h"
#include "shell/UIFeedback.h"

using namespace Tessera;

namespace {

// Records sound and vibration for the tests. The engine owns the vibration device; the fixture
// keeps a plain pointer, taken before the move because the unique_ptr is empty afterwards.
class AudioTest : public ::testing::Test {
protected:
    AudioTest() {
        Engine::Assets::SetRoot(QUADRIX_SOURCE_DIR "/assets");
        auto d = std::make_unique<Engine::RecordingDevice>();
        device = d.get();
        Engine::SetDevice(std::move(d));
        // Level 26 makes the vibrations carry amplitudes, which the tests below compare.
        HapticFeedbackGenerator::SetSdkVersion(26);
        ProfileManager::Instance()->Initialise();
    }
    // The cast is unchecked, so it holds only while the installed audio device is a recording one.
    static Engine::RecordingAudioDevice& Sound() {
        return static_cast<Engine::RecordingAudioDevice&>(Engine::GetAudioDevice());
    }
    static std::vector<std::string> Clips() {
        std::vector<std::string> out;
        for (const auto& shot : Sound().OneShots())
            out.push_back(shot.clip);
        return out;
    }

    Engine::Harness h;
    Engine::RecordingDevice* device = nullptr;
    AudioController* audio = AudioController::Instance();
};

// One to three lines have a clip each; the other counts tried, including zero and negative ones,
// fall back to the fourth. Clearing before each call leaves a single clip to compare.
TEST_F(AudioTest, LineBreakClipByCount) {
    const struct {
        int lines;
        const char* clip;
    } cases[] = {{1, "LineBreak1"}, {2, "LineBreak2"}, {3, "LineBreak3"}, {4, "LineBreak4"},
                 {6, "LineBreak4"}, {0, "LineBreak4"}, {-2, "LineBreak4"}};
    for (const auto& c : cases) {
        Sound().Clear();
        audio->PlayLineBreakSound(c.lines);
        EXPECT_EQ(Clips(), std::vector<std::string>{c.clip}) << c.lines;
    }
}

TEST_F(AudioTest, MainChannelAtFullVolumeAndLowChannelQuiet) {
    audio->PlayClipLow("Tick", 0.15f);
    audio->PlayButtonClickSound();
    audio->PlayClipLow("Tick");
    audio->PlayBlockShapePickSound();
    audio->PlayBlockShapePlaceSound();
    audio->PlayBlockShapeResetSound();
    const auto& shots = Sound().OneShots();
    ASSERT_EQ(shots.size(), 6u);
    EXPECT_FLOAT_EQ(shots[0].volume, 0.15f);
    EXPECT_EQ(shots[1].clip, "ButtonPress");
    EXPECT_FLOAT_EQ(shots[1].volume, 1.0f);
    EXPECT_FLOAT_EQ(shots[2].volume, 0.1f) << "the plain low call uses the default volume";
    EXPECT_EQ(Clips(), (std::vector<std::string>{"Tick", "ButtonPress", "Tick", "BlockPick",
                                                 "BlockPlace", "BlockReset"}));
}

// Five calls ask for sound and none is heard. The two vibrations come from the two UIFeedback
// calls, as sound and vibration have separate switches.
TEST_F(AudioTest, SoundOffSilencesEffectsButButtonHapticsStay) {
    ProfileManager::Instance()->ToggleSoundStatus();
    audio->PlayClip("AddGems");
    audio->PlayClipLow("Tick", 0.5f);
    audio->PlayLineBreakSound(2);
    UIFeedback::Instance()->PlayButtonPressEffect();
    UIFeedback::Instance()->PlayBlockShapePlaceEffect();
    EXPECT_TRUE(Sound().OneShots().empty());
    ASSERT_EQ(device->Vibrations().size(), 2u);
    EXPECT_EQ(device->Vibrations()[0].amplitudes, (std::vector<int>{0, 40}));
}

TEST_F(AudioTest, FeedbackPlaysTheSoundThenALightImpulseEachOnItsOwnSwitch) {
    UIFeedback* feedback = UIFeedback::Instance();
    feedback->PlayButtonPressEffect();
    feedback->PlayBlockShapePickEffect();
    feedback->PlayBlockShapeResetEffect();
    EXPECT_EQ(Clips(), (std::vector<std::string>{"ButtonPress", "BlockPick", "BlockReset"}));
    EXPECT_EQ(device->Vibrations().size(), 3u);

    ProfileManager::Instance()->TogglVibrationStatus();
    // This clears the vibrations but not the clips, so the clip count below is the three from
    // before plus one button press. The heavy impulse on its own has no clip.
    device->ClearCalls();
    feedback->PlayButtonPressEffect();
    feedback->PlayHapticHeavy();
    EXPECT_TRUE(device->Vibrations().empty());
    EXPECT_EQ(Clips().size(), 4u);

    ProfileManager::Instance()->TogglVibrationStatus();
    feedback->PlayHapticMedium();
    feedback->PlayHapticHeavy();
    ASSERT_EQ(device->Vibrations().size(), 2u);
    EXPECT_EQ(device->Vibrations()[0].timings, (std::vector<long>{0, 40}));
    EXPECT_EQ(device->Vibrations()[1].amplitudes, (std::vector<int>{0, 255}));
}

// Adds the music object to the audio fixture. The base constructor runs before this member is set,
// so the profile is already initialised when the instance is fetched.
class MusicTest : public AudioTest {
protected:
    BackgroundMusic* music = BackgroundMusic::Instance();
};

// The first step starts the one second wait: at 0.9 s there is silence, at 1.1 s music. Counting
// the recorded call shows that a later StartBGMusic adds no second one.
TEST_F(MusicTest, StartsOneSecondAfterTheFirstUpdateAndLoops) {
    h.Step();
    h.Advance(0.9);
    EXPECT_FALSE(Sound().IsMusicPlaying());
    h.Advance(0.2);
    EXPECT_TRUE(Sound().IsMusicPlaying());
    EXPECT_EQ(Sound().MusicClip(), "BGMusicMain");
    EXPECT_TRUE(Sound().MusicLoops());
    music->StartBGMusic();
    EXPECT_EQ(std::count(Sound().Calls().begin(), Sound().Calls().end(),
                         std::string("PlayMusic BGMusicMain 1 loop")),
              1)
        << "a second start while playing does not restart it";
}

TEST_F(MusicTest, SwitchingMusicOffPausesAndOnResumesWhereItWas) {
    h.Step();
    h.Advance(1.1);
    ASSERT_TRUE(Sound().IsMusicPlaying());
    ProfileManager::Instance()->ToggleMusicStatus();
    EXPECT_TRUE(Sound().IsMusicPaused());
    ProfileManager::Instance()->ToggleMusicStatus();
    EXPECT_TRUE(Sound().IsMusicPlaying());
    // The last call tells a resume from a fresh PlayMusic, which IsMusicPlaying alone would not.
    EXPECT_EQ(Sound().Calls().back(), "ResumeMusic");
}

TEST_F(MusicTest, StoredMusicOffKeepsItSilentUntilSwitchedOn) {
    // In this key 1 stands for music off, the reverse of what its name suggests. It has to be
    // stored before the first step, which reads it.
    Engine::Preferences().SetInt("isMusicEnabled", 1);
    h.Step();  // the profile's first update re-reads the switches
    h.Advance(1.5);
    EXPECT_FALSE(Sound().IsMusicPlaying());
    EXPECT_TRUE(Sound().Calls().empty());
    ProfileManager::Instance()->ToggleMusicStatus();
    EXPECT_TRUE(Sound().IsMusicPlaying()) << "never started, so switching on starts it";
    EXPECT_EQ(Sound().MusicClip(), "BGMusicMain");
}

TEST_F(MusicTest, AHiddenMusicObjectStopsListening) {
    h.Step();
    h.Advance(1.1);
    // While its object is inactive the music does not hear the switch, so turning music off here
    // does not pause it.
    music->Owner()->SetActive(false);
    ProfileManager::Instance()->ToggleMusicStatus();
    EXPECT_TRUE(Sound().IsMusicPlaying());
}

}  // namespace
