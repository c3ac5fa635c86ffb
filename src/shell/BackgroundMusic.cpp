/*
 * Keeps one looping music channel in step with the player's music switch. Creation adds the
 * channel and reads the clip name, enabling subscribes to the switch, and the first update
 * schedules the delayed start. Start and resume both load the clip through PrepareChannel, and
 * both leave music that is already playing alone.
 */
#include "shell/BackgroundMusic.h"

#include "platform/Assets.h"
#include "platform/Log.h"
#include "shell/AudioClipNames.h"
#include "shell/PlayerSwitches.h"

namespace Tessera {

void BackgroundMusic::OnCreated() {
    CurrentAudioSource = Owner()->AddComponent<Engine::AudioChannel>();
    try {
        if (Engine::Assets::Exists("AudioClips", ".json")) {
            BGMusicMain = Engine::Assets::LoadRecord<AudioClipNames>("AudioClips").BGMusicMain;
        }
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("Music clip name kept at its default: ") + e.what());
    }
}

void BackgroundMusic::OnEnabled() {
    PlayerSwitches::OnMusicStatusChangedEvent.Attach(
        [this](bool on) { OnMusicStatusChangedEvent(on); }, this);
}

// The attached handler captures this, so it is removed by owner before the component goes out of
// use.
void BackgroundMusic::OnDisabled() {
    PlayerSwitches::OnMusicStatusChangedEvent.DetachOwner(this);
}

void BackgroundMusic::OnFirstUpdate() {
    Invoke("StartBGMusic", 1.0, [this] { StartBGMusic(); });
}

void BackgroundMusic::PrepareChannel() {
    CurrentAudioSource->SetClip(BGMusicMain);
    CurrentAudioSource->SetLoop(true);
}

// The switch is read when the delay ends, not when the call was scheduled. If the player turned
// music off and on within that second, ResumeBGMusic has already started it and this call returns.
void BackgroundMusic::StartBGMusic() {
    PlayerSwitches* profile = PlayerSwitches::Instance();
    if (!CurrentAudioSource || profile == nullptr || !profile->IsMusicEnabled())
        return;
    if (CurrentAudioSource->IsPlaying())
        return;
    PrepareChannel();
    CurrentAudioSource->Play();
}

void BackgroundMusic::PauseBGMusic() {
    if (CurrentAudioSource && CurrentAudioSource->IsPlaying())
        CurrentAudioSource->Pause();
}

void BackgroundMusic::ResumeBGMusic() {
    if (!CurrentAudioSource || CurrentAudioSource->IsPlaying())
        return;
    // Music switched on before it ever started: start it rather than resume nothing.
    if (CurrentAudioSource->Clip().empty())
        PrepareChannel();
    CurrentAudioSource->Play();
}

void BackgroundMusic::OnMusicStatusChangedEvent(bool isMusicEnabled) {
    if (isMusicEnabled)
        ResumeBGMusic();
    else
        PauseBGMusic();
}

}  // namespace Tessera
