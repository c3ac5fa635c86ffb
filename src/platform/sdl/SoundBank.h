#pragma once

#include <SDL_mixer.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Audio.h"
#include "platform/sdl/SoundLibrary.h"

namespace Engine {

struct Mixer;

/// The game's clips in memory, played through SDL2_mixer: one-shot effects on free channels
/// with a volume, and one looping music channel. Clips are synthesised at start-up from their
/// descriptions, or loaded from a recording of the same name. Without an audio device the
/// bank stays silent and says so once in the log.
class SoundBank final : public AudioDevice {
public:
    SoundBank() = default;
    ~SoundBank() override;
    SoundBank(const SoundBank&) = delete;
    SoundBank& operator=(const SoundBank&) = delete;

    /// Prepares every clip; returns the description problems. The audio device opens when a
    /// sound first plays.
    std::vector<std::string> Open();
    bool IsOpen() const { return open_; }
    bool Has(std::string_view clip) const { return chunks_.find(clip) != chunks_.end(); }

    /// Plays a clip once at a volume in 0..1; false when it is unknown or cannot play.
    bool Play(std::string_view clip, float volume);
    void StopAll();

    // The engine's audio device: the music stream is the reserved channel.
    void PlayOneShot(std::string_view clip, float volume) override;
    void PlayMusic(std::string_view clip, float volume, bool loop) override;
    void PauseMusic() override;
    void ResumeMusic() override;
    void StopMusic() override;
    void SetMusicVolume(float volume) override;
    bool IsMusicPlaying() const override;
    bool IsMusicPaused() const override;
    std::string MusicClip() const override { return musicClip_; }

private:
    // A clip made at start, turned into a mixer chunk when the device opens.
    struct Prepared {
        SoundLibrary::Clip clip;
        std::vector<std::uint8_t> wav;
    };
    /// Opens the device once, on the first sound; true while it is open.
    bool OpenDevice();

    const Mixer* mix_ = nullptr;
    std::vector<Prepared> prepared_;
    bool deviceTried_ = false;
    std::map<std::string, Mix_Chunk*, std::less<>> chunks_;
    std::string musicClip_;
    mutable std::string lastMissing_;
    bool open_ = false;
};

}  // namespace Engine
