#pragma once

#include <string>
#include <vector>

#include "platform/Audio.h"

namespace Engine {

/// An audio device that plays nothing and remembers every call, for tests and headless runs.
class RecordingAudioDevice final : public AudioDevice {
public:
    struct Shot {
        std::string clip;
        float volume;
    };

    void PlayOneShot(std::string_view clip, float volume) override;
    void PlayMusic(std::string_view clip, float volume, bool loop) override;
    void PauseMusic() override;
    void ResumeMusic() override;
    void StopMusic() override;
    void SetMusicVolume(float volume) override;
    bool IsMusicPlaying() const override { return !musicClip_.empty() && !paused_; }
    bool IsMusicPaused() const override { return !musicClip_.empty() && paused_; }
    std::string MusicClip() const override { return musicClip_; }

    const std::vector<Shot>& OneShots() const { return shots_; }
    /// Every call in order, as "PlayOneShot click 0.1", "PlayMusic theme 1 loop", "PauseMusic".
    const std::vector<std::string>& Calls() const;
    float MusicVolume() const { return musicVolume_; }
    bool MusicLoops() const { return loop_; }
    void Clear();

private:
    std::vector<Shot> shots_;
    // A headless run plays thousands of one-shots and reads none of them: their volumes are
    // written into the text only when the calls are read.
    struct PendingVolume {
        std::size_t call;
        float volume;
    };
    mutable std::vector<std::string> calls_;
    mutable std::vector<PendingVolume> pending_;
    std::string musicClip_;
    float musicVolume_ = 1.0f;
    bool loop_ = false;
    bool paused_ = false;
};

}  // namespace Engine
