#pragma once

#include <string>
#include <vector>

#include "platform/Record.h"

namespace Engine {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

template <>
struct EnumNames<Waveform> {
    static constexpr std::pair<Waveform, const char*> values[] = {{Waveform::Sine, "Sine"},
                                                                  {Waveform::Square, "Square"},
                                                                  {Waveform::Triangle, "Triangle"},
                                                                  {Waveform::Saw, "Saw"},
                                                                  {Waveform::Noise, "Noise"}};
};

/// One tone of a synthesised clip: a wave sweeping from `frequency` to `frequencyEnd` (0: no
/// sweep) with a linear attack and release.
struct SoundTone {
    Waveform wave = Waveform::Sine;
    float start = 0.0f;
    float seconds = 0.1f;
    float frequency = 440.0f;
    float frequencyEnd = 0.0f;
    float volume = 1.0f;
    float attack = 0.005f;
    float release = 0.05f;

    template <class V>
    void Visit(V& v) {
        v("wave", wave);
        v("start", start);
        v("seconds", seconds);
        v("frequency", frequency);
        v("frequencyEnd", frequencyEnd);
        v("volume", volume);
        v("attack", attack);
        v("release", release);
    }
};

/// A clip described in assets/sounds/NAME.json; a recording NAME.wav or NAME.ogg beside it
/// takes precedence. `length` (seconds, 0: up to the end of the last tone) matters for loops.
struct SoundDescription {
    float volume = 1.0f;
    float length = 0.0f;
    std::vector<SoundTone> tones;

    template <class V>
    void Visit(V& v) {
        v("volume", volume);
        v("length", length);
        v("tones", tones);
    }
};

}  // namespace Engine
