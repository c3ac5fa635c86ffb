#include "platform/RecordingAudioDevice.h"

#include <cstdio>

namespace Engine {
namespace {

std::string Number(float v) {
    char buf[32];
    // The short format drops trailing zeros, giving "0.1" and "1" in the log.
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}

}  // namespace

void RecordingAudioDevice::PlayOneShot(std::string_view clip, float volume) {
    shots_.push_back({std::string(clip), volume});
    calls_.push_back("PlayOneShot " + std::string(clip) + " ");
    pending_.push_back({calls_.size() - 1, volume});
}

const std::vector<std::string>& RecordingAudioDevice::Calls() const {
    for (const PendingVolume& p : pending_)
        calls_[p.call] += Number(p.volume);
    pending_.clear();
    return calls_;
}

void RecordingAudioDevice::PlayMusic(std::string_view clip, float volume, bool loop) {
    musicClip_ = clip;
    musicVolume_ = volume;
    loop_ = loop;
    paused_ = false;
    calls_.push_back("PlayMusic " + std::string(clip) + " " + Number(volume) +
                     (loop ? " loop" : " once"));
}

void RecordingAudioDevice::PauseMusic() {
    if (!musicClip_.empty())
        paused_ = true;
    calls_.push_back("PauseMusic");
}

void RecordingAudioDevice::ResumeMusic() {
    paused_ = false;
    calls_.push_back("ResumeMusic");
}

void RecordingAudioDevice::StopMusic() {
    musicClip_.clear();
    paused_ = false;
    calls_.push_back("StopMusic");
}

void RecordingAudioDevice::SetMusicVolume(float volume) {
    musicVolume_ = volume;
    calls_.push_back("SetMusicVolume " + Number(volume));
}

void RecordingAudioDevice::Clear() {
    shots_.clear();
    calls_.clear();
    pending_.clear();
}

}  // namespace Engine
