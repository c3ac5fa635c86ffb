#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

/// The sound output of the program. Clips are addressed by name (the back end looks the name up
/// among the sound assets); a name it cannot find is logged and plays nothing.
///
/// One-shots overlap freely. There is one music stream: starting music replaces what played.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// Plays a clip once at a volume in [0, 1], over whatever is playing.
    virtual void PlayOneShot(std::string_view clip, float volume) = 0;
    /// Starts the music stream from the beginning of the clip.
    virtual void PlayMusic(std::string_view clip, float volume, bool loop) = 0;
    /// Pauses the music where it is; ResumeMusic carries on from there.
    virtual void PauseMusic() = 0;
    virtual void ResumeMusic() = 0;
    virtual void StopMusic() = 0;
    virtual void SetMusicVolume(float volume) = 0;
    /// Music is sounding: started, not paused, not stopped, not run out.
    virtual bool IsMusicPlaying() const = 0;
    virtual bool IsMusicPaused() const = 0;
    /// The clip of the music stream, empty when there is none.
    virtual std::string MusicClip() const = 0;
};

/// The installed device; by default, and after ClassState::ResetAll(), a RecordingAudioDevice.
AudioDevice& GetAudioDevice();
/// Installs a device; nullptr installs a fresh recording device.
void SetAudioDevice(std::unique_ptr<AudioDevice> device);

}  // namespace Engine

#include "platform/AudioChannel.h"
#include "platform/RecordingAudioDevice.h"
