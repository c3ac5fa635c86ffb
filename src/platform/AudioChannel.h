#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/Component.h"

namespace Engine {

/// A sound channel on a scene object, playing through the installed AudioDevice.
///
/// A channel plays one-shots at its volume (times a scale), overlapping. A looping channel
/// plays its clip on the device's single music stream and can pause and resume it; it owns
/// the stream until another looping channel starts, and stops it when destroyed.
class AudioChannel : public Component {
public:
    const std::string& Clip() const { return clip_; }
    void SetClip(std::string clip) { clip_ = std::move(clip); }
    float Volume() const { return volume_; }
    void SetVolume(float volume);
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }

    /// Plays a clip once at Volume() x volumeScale.
    void PlayOneShot(std::string_view clip, float volumeScale = 1.0f);
    /// Looping: resumes the clip where it paused, else starts it. Otherwise: a one-shot of Clip().
    void Play();
    void Pause();
    void Stop();
    /// True while this channel's looping clip is sounding (not paused).
    bool IsPlaying() const;
    bool IsPaused() const;

protected:
    void OnDestroyed() override;

private:
    bool OwnsStream() const;

    std::string clip_;
    float volume_ = 1.0f;
    bool loop_ = false;
};

}  // namespace Engine
