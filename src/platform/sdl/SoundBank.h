#pragma once

#include <SDL_mixer.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// The game's clips in memory, played through SDL2_mixer: one-shot effects on free channels
/// with a volume, and one looping music channel. Clips are synthesised at start-up from their
/// descriptions, or loaded from a recording of the same name. Without an audio device the
/// bank stays silent and says so once in the log.
class SoundBank {
public:
    SoundBank() = default;
    ~SoundBank();
    SoundBank(const SoundBank&) = delete;
    SoundBank& operator=(const SoundBank&) = delete;

    /// Opens the audio device and prepares every clip; returns the description problems.
    std::vector<std::string> Open();
    bool IsOpen() const { return open_; }
    bool Has(std::string_view clip) const { return chunks_.find(clip) != chunks_.end(); }

    /// Plays a clip once at a volume in 0..1; false when it is unknown or cannot play.
    bool Play(std::string_view clip, float volume);
    /// Loops a clip on the music channel (replacing what plays there).
    bool PlayMusic(std::string_view clip, float volume);
    void SetMusicVolume(float volume);
    void StopMusic();
    void StopAll();

private:
    std::map<std::string, Mix_Chunk*, std::less<>> chunks_;
    bool open_ = false;
};

}  // namespace Engine
