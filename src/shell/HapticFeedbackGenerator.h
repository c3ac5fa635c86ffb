#pragma once

#include <string_view>
#include <vector>

#include "shell/FeedbackType.h"

namespace Tessera {

/// Turns a feedback type into an Android vibration through the device's vibrator bridge.
///
/// Timings are milliseconds alternating off/on, starting with an off segment; amplitudes are on
/// Android's 0..255 scale, one per timing. From API level 26 the amplitude-aware effects are
/// used; below (and while the level is unknown, -1) the legacy calls, which ignore amplitudes.
/// A device without a vibrator gets no call at all.
class HapticFeedbackGenerator {
public:
    static constexpr long Duration_ImpactLight = 20;
    static constexpr int Amplitude_ImpactLight = 40;
    static constexpr long Duration_MediumImpact = 40;
    static constexpr int Amplitude_MediumImpact = 120;
    static constexpr long Duration_HeavyImpact = 80;
    static constexpr int Amplitude_HeavyImpact = 255;

    static inline const std::vector<long> Pattern_ImpactLight{0, 20};
    static inline const std::vector<int> LightImpactPatternAmplitude{0, 40};
    static inline const std::vector<long> Pattern_ImpactMedium{0, 40};
    static inline const std::vector<int> MediumImpactPatternAmplitude{0, 120};
    static inline const std::vector<long> Pattern_ImpactHeavy{0, 80};
    static inline const std::vector<int> HeavyImpactPatternAmplitude{0, 255};
    static inline const std::vector<long> Pattern_Success{0, 20, 20, 80};
    static inline const std::vector<int> SuccessPatternAmplitude{0, 40, 0, 255};
    static inline const std::vector<long> Pattern_Warning{0, 80, 20, 40};
    static inline const std::vector<int> WarningPatternAmplitude{0, 255, 0, 120};
    static inline const std::vector<long> Pattern_Failure{0, 40, 20, 40, 20, 80, 20, 20};
    static inline const std::vector<int> FailurePatternAmplitude{0, 120, 0, 120, 0, 255, 0, 40};

    /// The first API level with amplitude-aware vibration effects.
    static constexpr int kEffectApiLevel = 26;

    /// Reads the API level from the device's operating-system description.
    static void InitHapticFeedbackGenerator();
    /// The API level in a description such as "Android OS 8.0.0 / API-26 (...)": the three
    /// characters after the first '-', blanks allowed around the number; -1 when there is none.
    static int ParseApiLevel(std::string_view operatingSystem);

    static int SdkVersion();
    static void SetSdkVersion(int level);

    static void Haptic(FeedbackType type, bool defaultToRegularVibrate);
    static void GenerateAndroidHapticFeedback(FeedbackType type, bool defaultToRegularVibrate);

    static void AndroidVibrate(long milliseconds);
    static void AndroidVibrate(long milliseconds, int amplitude);
    static void AndroidVibrate(const std::vector<long>& pattern, int repeat);
    static void AndroidVibrate(const std::vector<long>& pattern, const std::vector<int>& amplitudes,
                               int repeat);
    static void AndroidCancelVibrations();
};

}  // namespace Tessera
