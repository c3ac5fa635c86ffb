/*
 * Owns the program's one audio device and keeps a recording device in place when no other is
 * installed, so the getter can dereference it.
 */
#include "platform/Audio.h"

#include "platform/ClassState.h"

namespace Engine {
namespace {

struct AudioState final : ClassState {
    std::unique_ptr<AudioDevice> device;
    void Reset() override { device = std::make_unique<RecordingAudioDevice>(); }
};

AudioState& State() {
    static AudioState state;
    if (!state.device)
        state.device = std::make_unique<RecordingAudioDevice>();
    return state;
}

}  // namespace

AudioDevice& GetAudioDevice() {
    return *State().device;
}

void SetAudioDevice(std::unique_ptr<AudioDevice> device) {
    AudioState& s = State();
    // The previous device is destroyed here, so references from GetAudioDevice must not be kept.
    s.device = device ? std::move(device) : std::make_unique<RecordingAudioDevice>();
}

}  // namespace Engine
