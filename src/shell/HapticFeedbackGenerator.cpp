/*
 * Maps each feedback type to a pulse or waveform and sends it to the device's vibrator. The API
 * level, shared by all callers, decides whether amplitudes are passed on. It is unknown until
 * InitHapticFeedbackGenerator or SetSdkVersion sets it, and calls made before then take the legacy
 * route.
 */
#include "shell/HapticFeedbackGenerator.h"

#include <charconv>
#include <string>

#include "platform/ClassState.h"
#include "platform/Device.h"

namespace Tessera {

namespace {

// The API level is class-level state: a fresh world starts with it unknown.
struct SdkState final : Engine::ClassState {
    int sdkVersion = -1;
    void Reset() override { sdkVersion = -1; }
};
SdkState sdkState;

bool UsesEffects() {
    return sdkState.sdkVersion >= HapticFeedbackGenerator::kEffectApiLevel;
}

// Gives null when there is no vibrator, so each caller makes one check before it vibrates or
// cancels.
Engine::Device* Vibrator() {
    Engine::Device& device = Engine::GetDevice();
    return device.HasVibrator() ? &device : nullptr;
}

// The legacy pattern call has no amplitudes: every segment at the vibrator's own strength.
std::vector<int> LegacyAmplitudes(const std::vector<long>& pattern) {
    // Sized from the pattern, so there is one amplitude for each timing.
    return std::vector<int>(pattern.size(), Engine::Device::kDefaultAmplitude);
}

}  // namespace

void HapticFeedbackGenerator::InitHapticFeedbackGenerator() {
    const int level = ParseApiLevel(Engine::GetDevice().OperatingSystem());
    // A description that cannot be parsed leaves the level as it was, including one set by hand.
    if (level >= 0)
        sdkState.sdkVersion = level;
}

// For "Android OS 8.0.0 / API-26 (...)" the piece after the dash is "26 ", which trims to "26" and
// gives 26. With no dash, or with nothing after it, the result is -1.
int HapticFeedbackGenerator::ParseApiLevel(std::string_view operatingSystem) {
    const std::size_t dash = operatingSystem.find('-');
    if (dash == std::string_view::npos)
        return -1;
    // substr shortens the piece when fewer than three characters remain, and a dash at the very
    // end gives an empty piece rather than an exception.
    std::string_view piece = operatingSystem.substr(dash + 1, 3);
    while (!piece.empty() && piece.front() == ' ')
        piece.remove_prefix(1);
    while (!piece.empty() && piece.back() == ' ')
        piece.remove_suffix(1);
    int level = -1;
    const auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), level);
    // The number must fill the whole piece, so "26x" is refused although from_chars would read 26
    // from it. Negative values are refused too, which keeps -1 as the one mark for unknown.
    if (piece.empty() || ec != std::errc() || end != piece.data() + piece.size() || level < 0)
        return -1;
    return level;
}

int HapticFeedbackGenerator::SdkVersion() {
    return sdkState.sdkVersion;
}

void HapticFeedbackGenerator::SetSdkVersion(int level) {
    sdkState.sdkVersion = level;
}

void HapticFeedbackGenerator::Haptic(FeedbackType type, bool /*defaultToRegularVibrate*/) {
    GenerateAndroidHapticFeedback(type, false);
}

void HapticFeedbackGenerator::GenerateAndroidHapticFeedback(FeedbackType type,
                                                            bool /*defaultToRegularVibrate*/) {
    // Selection is a single pulse; the other types are waveforms, where a repeat of -1 plays the
    // pattern once.
    switch (type) {
        case FeedbackType::Selection:
            AndroidVibrate(Duration_ImpactLight, Amplitude_ImpactLight);
            break;
        case FeedbackType::LightImpact:
            AndroidVibrate(Pattern_ImpactLight, LightImpactPatternAmplitude, -1);
            break;
        case FeedbackType::MediumImpact:
            AndroidVibrate(Pattern_ImpactMedium, MediumImpactPatternAmplitude, -1);
            break;
        case FeedbackType::HeavyImpact:
            AndroidVibrate(Pattern_ImpactHeavy, HeavyImpactPatternAmplitude, -1);
            break;
        case FeedbackType::Success:
            AndroidVibrate(Pattern_Success, SuccessPatternAmplitude, -1);
            break;
        case FeedbackType::Warning:
            AndroidVibrate(Pattern_Warning, WarningPatternAmplitude, -1);
            break;
        case FeedbackType::Failure:
            AndroidVibrate(Pattern_Failure, FailurePatternAmplitude, -1);
            break;
    }
}

void HapticFeedbackGenerator::AndroidVibrate(long milliseconds) {
    if (Engine::Device* vibrator = Vibrator())
        vibrator->Vibrate(milliseconds);
}

void HapticFeedbackGenerator::AndroidVibrate(long milliseconds, int amplitude) {
    Engine::Device* vibrator = Vibrator();
    if (vibrator == nullptr)
        return;
    // At level 25 the same request still vibrates for its full duration, but the amplitude is
    // dropped.
    if (UsesEffects())
        vibrator->Vibrate(milliseconds, amplitude);
    else
        vibrator->Vibrate(milliseconds);
}

void HapticFeedbackGenerator::AndroidVibrate(const std::vector<long>& pattern, int repeat) {
    if (Engine::Device* vibrator = Vibrator())
        vibrator->VibrateWaveform(pattern, LegacyAmplitudes(pattern), repeat);
}

// The Success pattern, for example, has timings 0, 20, 20, 80 and amplitudes 0, 40, 0, 255: a weak
// 20 ms pulse, a 20 ms pause, then a strong 80 ms pulse. Below level 26 the timings stay the same
// and the default strength replaces the amplitudes.
void HapticFeedbackGenerator::AndroidVibrate(const std::vector<long>& pattern,
                                             const std::vector<int>& amplitudes, int repeat) {
    Engine::Device* vibrator = Vibrator();
    if (vibrator == nullptr)
        return;
    if (UsesEffects())
        vibrator->VibrateWaveform(pattern, amplitudes, repeat);
    else
        vibrator->VibrateWaveform(pattern, LegacyAmplitudes(pattern), repeat);
}

void HapticFeedbackGenerator::AndroidCancelVibrations() {
    if (Engine::Device* vibrator = Vibrator())
        vibrator->CancelVibration();
}

}  // namespace Tessera
