/*
 * Plays non-looping channels as overlapping one-shots and looping channels on the device's single
 * music stream. One shared reference records the channel that last started the stream; starting
 * another loop replaces it without telling the former owner. Volume, pause, resume and stop
 * requests reach the stream only through the ownership test, so a channel that lost the stream
 * can't disturb its successor.
 */
#include "platform/AudioChannel.h"

#include <algorithm>

#include "platform/Audio.h"
#include "platform/ClassState.h"
#include "platform/Ref.h"

namespace Engine {
namespace {

struct StreamOwner final : ClassState {
    Ref<Component> channel;  // the channel whose clip is on the music stream
    void Reset() override { channel.Reset(); }
};

Ref<Component>& StreamOwnerRef() {
    static StreamOwner owner;
    return owner.channel;
}

}  // namespace

void AudioChannel::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (OwnsStream())
        GetAudioDevice().SetMusicVolume(volume_);
}

void AudioChannel::PlayOneShot(std::string_view clip, float volumeScale) {
    if (clip.empty())
        return;
    GetAudioDevice().PlayOneShot(clip, std::clamp(volume_ * volumeScale, 0.0f, 1.0f));
}

void AudioChannel::Play() {
    if (!loop_) {
        PlayOneShot(clip_);
        return;
    }
    if (clip_.empty())
        return;
    AudioDevice& device = GetAudioDevice();
    if (OwnsStream() && device.IsMusicPaused()) {
        device.ResumeMusic();
        return;
    }
    device.PlayMusic(clip_, volume_, true);
    StreamOwnerRef() = this;
}

void AudioChannel::Pause() {
    if (OwnsStream() && GetAudioDevice().IsMusicPlaying())
        GetAudioDevice().PauseMusic();
}

void AudioChannel::Stop() {
    if (!OwnsStream())
        return;
    GetAudioDevice().StopMusic();
    StreamOwnerRef().Reset();
}

bool AudioChannel::IsPlaying() const {
    return OwnsStream() && GetAudioDevice().IsMusicPlaying();
}

bool AudioChannel::IsPaused() const {
    return OwnsStream() && GetAudioDevice().IsMusicPaused();
}

bool AudioChannel::OwnsStream() const {
    // The clip is compared as well because the reference alone would survive a clip change: with
    // "a" paused, SetClip("b") makes this false, so Play starts "b" instead of resuming "a".
    return StreamOwnerRef() == this && GetAudioDevice().MusicClip() == clip_;
}

void AudioChannel::OnDestroyed() {
    Stop();
}

}  // namespace Engine
