#pragma once

#include <cstdint>
#include <vector>

#include "platform/sdl/SoundDescription.h"

namespace Engine {

/// Turns a sound description into 16-bit stereo samples (left and right interleaved, equal).
/// Deterministic: the noise wave comes from a fixed generator, not the game's random source.
class SoundSynth {
public:
    static constexpr int kSampleRate = 44100;
    /// Longest clip made, so that a typo in a description cannot exhaust memory.
    static constexpr float kMaxSeconds = 60.0f;

    static std::vector<std::int16_t> Synthesize(const SoundDescription& description,
                                                int sampleRate = kSampleRate);
};

}  // namespace Engine
