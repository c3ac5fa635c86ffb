/*
 * Adds each tone into one mono float buffer, then clamps, scales and writes that sum to both
 * channels. Overlapping tones simply add up. They also share one noise state, so the order of the
 * tones decides which noise values each gets.
 */
#include "platform/sdl/SoundSynth.h"

#include <algorithm>
#include <cmath>

#include "platform/Math.h"

namespace Engine {
namespace {

// Gives values from -1 to 1. Only the fraction of the phase counts, so callers may let it grow.
// Noise ignores the phase and advances the caller's state instead.
float Wave(Waveform wave, double phase, std::uint32_t& noise) {
    const double frac = phase - std::floor(phase);
    switch (wave) {
        case Waveform::Sine:
            return static_cast<float>(std::sin(2.0 * 3.14159265358979323846 * frac));
        case Waveform::Square:
            return frac < 0.5 ? 1.0f : -1.0f;
        case Waveform::Triangle:
            return static_cast<float>(frac < 0.5 ? 4.0 * frac - 1.0 : 3.0 - 4.0 * frac);
        case Waveform::Saw:
            return static_cast<float>(2.0 * frac - 1.0);
        case Waveform::Noise:
            noise = noise * 1664525u + 1013904223u;
            return static_cast<float>(noise >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }
    return 0.0f;
}

}  // namespace

std::vector<std::int16_t> SoundSynth::Synthesize(const SoundDescription& d, int sampleRate) {
    float total = std::max(d.length, 0.0f);
    // A positive length wins even where it cuts tones short. Otherwise the latest tone end
    // decides: start 0.5 plus 0.25 seconds gives 0.75.
    if (total <= 0.0f) {
        for (const SoundTone& t : d.tones)
            total = std::max(total, std::max(t.start, 0.0f) + std::max(t.seconds, 0.0f));
    }
    total = std::min(total, kMaxSeconds);
    const auto frames = static_cast<std::size_t>(std::ceil(total * static_cast<float>(sampleRate)));
    std::vector<float> mix(frames, 0.0f);
    std::uint32_t noise = 0x2545F491u;
    for (const SoundTone& t : d.tones) {
        const double start = std::max(t.start, 0.0f);
        const double seconds = std::max(t.seconds, 0.0f);
        const auto first = static_cast<std::size_t>(start * sampleRate);
        const auto count = static_cast<std::size_t>(seconds * sampleRate);
        const double endFrequency = t.frequencyEnd > 0.0f ? t.frequencyEnd : t.frequency;
        double phase = 0.0;
        for (std::size_t i = 0; i < count && first + i < frames; ++i) {
            const double local = static_cast<double>(i) / sampleRate;
            const double progress = seconds > 0 ? local / seconds : 0.0;
            float envelope = 1.0f;
            if (t.attack > 0.0f && local < t.attack)
                envelope = static_cast<float>(local / t.attack);
            const double untilEnd = seconds - local;
            // Where attack and release overlap, the lower ramp counts.
            if (t.release > 0.0f && untilEnd < t.release)
                envelope = std::min(envelope, static_cast<float>(untilEnd / t.release));
            mix[first + i] += Wave(t.wave, phase, noise) * envelope * t.volume;
            // Summing steps keeps the wave unbroken while the pitch slides: halfway from 440 to
            // 880 the step is 660 / sampleRate of a cycle.
            phase += (t.frequency + (endFrequency - t.frequency) * progress) / sampleRate;
        }
    }
    std::vector<std::int16_t> out(frames * 2);
    const float gain = std::clamp(d.volume, 0.0f, 1.0f) * 32767.0f;
    for (std::size_t i = 0; i < frames; ++i) {
        // Clamping before the gain keeps summed tones within 16 bits: 1.5 at volume 0.5 becomes
        // 16384.
        const auto s =
            static_cast<std::int16_t>(std::lround(std::clamp(mix[i], -1.0f, 1.0f) * gain));
        out[2 * i] = s;
        out[2 * i + 1] = s;
    }
    return out;
}

}  // namespace Engine
