#pragma once

#include <string>

#include "platform/AudioChannel.h"
#include "platform/Ref.h"
#include "platform/Singleton.h"

namespace Tessera {

/// The looping background music on its own channel. It starts 1.0 s after the first update
/// when the music switch is on, and follows the switch: off pauses, on resumes where it paused.
class BackgroundMusic : public Engine::Singleton<BackgroundMusic> {
public:
    void StartBGMusic();
    void PauseBGMusic();
    void ResumeBGMusic();
    void OnMusicStatusChangedEvent(bool isMusicEnabled);

    /// The music clip (designer content, asset "AudioClips").
    std::string BGMusicMain = "BGMusicMain";
    Engine::Ref<Engine::AudioChannel> CurrentAudioSource;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnFirstUpdate() override;
    void OnDisabled() override;

private:
    void PrepareChannel();
};

}  // namespace Tessera
