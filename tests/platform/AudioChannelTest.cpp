/*
 * Checks AudioChannel through the strings that a RecordingAudioDevice logs for each device call.
 * One-shots go straight to the device with a computed volume, while looping music uses a single
 * stream shared by the channels and owned by the last one to play. A Harness must exist first,
 * because the recorder is the device found after its reset.
 */
#include <gtest/gtest.h>

#include "platform/Audio.h"
#include "platform/Harness.h"

using namespace Engine;

namespace {
// The cast is to a reference, so it throws std::bad_cast if another device is installed instead of
// returning null.
RecordingAudioDevice& Recorded() {
    return dynamic_cast<RecordingAudioDevice&>(GetAudioDevice());
}
}  // namespace

TEST(AudioChannel, OneShotsOverlapAtTheChannelVolume) {
    Harness h;
    auto* low = h.GetScene().CreateObject("Audio")->AddComponent<AudioChannel>();
    low->SetVolume(0.1f);
    low->PlayOneShot("blockPlace");
    // The clip's own volume multiplies the channel's: 0.5 * 0.1 is logged as 0.05.
    low->PlayOneShot("lineBreak2", 0.5f);
    low->SetVolume(3.0f);  // clamped to full volume
    low->PlayOneShot("click");
    low->PlayOneShot("");  // no clip: nothing
    EXPECT_EQ(Recorded().Calls(),
              (std::vector<std::string>{"PlayOneShot blockPlace 0.1", "PlayOneShot lineBreak2 0.05",
                                        "PlayOneShot click 1"}));
    EXPECT_FALSE(low->IsPlaying());  // one-shots are not the looping stream
}

TEST(AudioChannel, MusicPausesResumesAndBelongsToOneChannel) {
    Harness h;
    auto* music = h.GetScene().CreateObject("Music")->AddComponent<AudioChannel>();
    music->SetClip("theme");
    music->SetLoop(true);
    EXPECT_FALSE(music->IsPlaying());
    music->Play();
    EXPECT_TRUE(music->IsPlaying());
    music->Pause();
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_TRUE(music->IsPaused());
    music->Play();  // resumes where it paused instead of starting over
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(Recorded().Calls(),
              (std::vector<std::string>{"PlayMusic theme 1 loop", "PauseMusic", "ResumeMusic"}));

    // Another looping channel takes the stream; the first no longer reports it as its own.
    auto* other = h.GetScene().CreateObject("Jingle")->AddComponent<AudioChannel>();
    other->SetClip("jingle");
    other->SetLoop(true);
    other->Play();
    EXPECT_FALSE(music->IsPlaying());
    // This channel no longer owns the stream, so its Pause must leave the other channel's music
    // running.
    music->Pause();
    EXPECT_TRUE(other->IsPlaying());

    // Destroying the owner stops the stream.
    other->Owner()->Destroy();
    // Gives the scene a frame to carry out the destruction before the stream is checked.
    h.Step();
    EXPECT_EQ(GetAudioDevice().MusicClip(), "");
}

TEST(AudioChannel, DeviceCanBeReplacedAndResetsToARecorder) {
    struct Counting final : AudioDevice {
        // The count lives outside the device, because ownership passes to SetAudioDevice and the
        // object may be gone when the count is read. The int must outlive the device.
        int* shots;
        explicit Counting(int* s) : shots(s) {}
        void PlayOneShot(std::string_view, float) override { ++*shots; }
        void PlayMusic(std::string_view, float, bool) override {}
        void PauseMusic() override {}
        void ResumeMusic() override {}
        void StopMusic() override {}
        void SetMusicVolume(float) override {}
        bool IsMusicPlaying() const override { return false; }
        bool IsMusicPaused() const override { return false; }
        std::string MusicClip() const override { return {}; }
    };
    int shots = 0;
    {
        Harness h;
        // Installed after the Harness is built, since a new Harness starts from the recorder.
        SetAudioDevice(std::make_unique<Counting>(&shots));
        h.GetScene().CreateObject("A")->AddComponent<AudioChannel>()->PlayOneShot("click");
        EXPECT_EQ(shots, 1);
    }
    Harness h;
    EXPECT_NE(dynamic_cast<RecordingAudioDevice*>(&GetAudioDevice()), nullptr);
    EXPECT_TRUE(Recorded().Calls().empty());
}
