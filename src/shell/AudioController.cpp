#include "shell/AudioController.h"

#include "platform/Assets.h"
#include "platform/Log.h"
#include "shell/PlayerSwitches.h"

namespace Tessera {

namespace {
constexpr std::string_view kClipsAsset = "AudioClips";
}

void AudioController::OnCreated() {
    // A channel assigned before creation is kept; only a missing one is added to the owner.
    if (!audioSource)
        audioSource = Owner()->AddComponent<Engine::AudioChannel>();
    if (!lowSoundSource)
        lowSoundSource = Owner()->AddComponent<Engine::AudioChannel>();
    LoadClipNames();
}

void AudioController::LoadClipNames() {
    try {
        if (!Engine::Assets::Exists(kClipsAsset, ".json"))
            return;
        // Overwrites the whole inherited part in one assignment. If loading throws, the assignment
        // is not reached and the current names stay.
        static_cast<AudioClipNames&>(*this) =
            Engine::Assets::LoadRecord<AudioClipNames>(kClipsAsset);
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("Sound clip names kept at their defaults: ") + e.what());
    }
}

// Without a profile the answer is no, so sounds stay silent rather than ignore the player's
// choice.
bool AudioController::SoundOn() {
    PlayerSwitches* profile = PlayerSwitches::Instance();
    return profile != nullptr && profile->IsSoundEnabled();
}

void AudioController::PlayClip(std::string_view clip) {
    if (!SoundOn() || !audioSource)
        return;
    audioSource->SetVolume(1.0f);
    audioSource->PlayOneShot(clip);
}

void AudioController::PlayMomentClip(std::string_view clip) {
    if (!clip.empty())
        PlayClip(clip);
}

void AudioController::PlayClipLow(std::string_view clip) {
    PlayClipLow(clip, lowAudioDefaultVolume);
}

void AudioController::PlayClipLow(std::string_view clip, float volume) {
    if (!SoundOn() || !lowSoundSource)
        return;
    // Set before each play because callers may pass different volumes on this channel.
    lowSoundSource->SetVolume(volume);
    lowSoundSource->PlayOneShot(clip);
}

void AudioController::PlayButtonClickSound() {
    PlayClip(btnPressSound);
}

void AudioController::PlayBlockShapePickSound() {
    PlayClip(blockPickSound);
}

void AudioController::PlayBlockShapePlaceSound() {
    PlayClip(blockPlaceSound);
}

void AudioController::PlayBlockShapeResetSound() {
    PlayClip(blockResetSound);
}

void AudioController::PlayLineBreakSound(int lines) {
    switch (lines) {
        case 1:
            PlayClip(lineBreakSound1);
            break;
        case 2:
            PlayClip(lineBreakSound2);
            break;
        case 3:
            PlayClip(lineBreakSound3);
            break;
        default:
            PlayClip(lineBreakSound4);
            break;
    }
}

}  // namespace Tessera
