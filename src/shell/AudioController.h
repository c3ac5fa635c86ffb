#pragma once

#include <string>
#include <string_view>

#include "platform/AudioChannel.h"
#include "platform/Ref.h"
#include "platform/Singleton.h"
#include "shell/AudioClipNames.h"

namespace Tessera {

/// The game's sound effects on two channels: the main one at full volume, and a second one for
/// quiet, frequent sounds. Every operation is silent while the sound switch is off.
///
/// Clips are names; which clip each field (inherited from AudioClipNames) plays is designer
/// content, read at creation from the asset "AudioClips" when it exists.
class AudioController : public Engine::Singleton<AudioController>, public AudioClipNames {
public:
    void PlayClip(std::string_view clip);
    /// Plays on the second channel at lowAudioDefaultVolume.
    void PlayClipLow(std::string_view clip);
    void PlayClipLow(std::string_view clip, float volume);
    void PlayButtonClickSound();
    void PlayBlockShapePickSound();
    void PlayBlockShapePlaceSound();
    void PlayBlockShapeResetSound();
    /// 1, 2, 3 lines: lineBreakSound1..3; 4 lines and any other count: lineBreakSound4.
    void PlayLineBreakSound(int lines);
    /// A moment's clip on the main channel; an empty name plays nothing.
    void PlayMomentClip(std::string_view clip);

    Engine::Ref<Engine::AudioChannel> audioSource;
    Engine::Ref<Engine::AudioChannel> lowSoundSource;
    /// Reads the clip names from the asset "AudioClips" when it exists.
    void LoadClipNames();

protected:
    void OnCreated() override;

private:
    static bool SoundOn();
};

}  // namespace Tessera
