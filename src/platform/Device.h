#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/LocalDateTime.h"

namespace Engine {

/// Device services the game reaches through one interface: frame rate, web pages, app and
/// system facts, the wall clock, the vibrator and files packed with the app.
///
/// Input is checked here, for every implementation alike: only https: addresses are opened
/// (anything else is refused and logged), and vibration requests the phone's vibrator would
/// reject (no duration, an amplitude outside 1..255 other than -1 for the default, waveform
/// arrays of different lengths, a repeat index outside the waveform) are refused and logged.
class Device {
public:
    /// -1 amplitude: the vibrator's default strength.
    static constexpr int kDefaultAmplitude = -1;

    struct Vibration {
        enum class Kind { OneShot, Waveform };
        Kind kind = Kind::OneShot;
        std::vector<long> timings;  // a one-shot has its duration here
        std::vector<int> amplitudes;
        int repeat = -1;
        bool operator==(const Vibration&) const = default;
    };

    virtual ~Device() = default;

    /// Frames per second the frame loop aims for; -1 is the platform's own choice.
    int TargetFrameRate() const { return targetFrameRate_; }
    virtual void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }

    /// Opens the address in the system browser; true when it was handed over.
    bool OpenURL(std::string_view url);
    /// An https: address with a host and no blanks or control characters.
    static bool IsOpenableUrl(std::string_view url);

    virtual std::string AppVersion() const = 0;
    /// The app's reverse-domain package identifier, as the program sets it from its settings.
    std::string PackageId() const { return packageId_; }
    void SetPackageId(std::string packageId) { packageId_ = std::move(packageId); }
    /// The system language as an English name ("English", "Russian", "ChineseSimplified",
    /// "Unknown").
    virtual std::string SystemLanguage() const = 0;
    /// A description that carries the API level after its first "-" ("Linux / API-26").
    virtual std::string OperatingSystem() const = 0;
    virtual int ApiLevel() const = 0;
    virtual void MoveToBackground() = 0;

    /// The wall clock (local reading) and the UTC offset in force at an instant.
    virtual LocalDateTime Now() = 0;
    virtual std::int32_t UtcOffsetSecondsAt(std::int64_t utcTicks) = 0;

    void Vibrate(long milliseconds);
    void Vibrate(long milliseconds, int amplitude);
    /// Timings alternate off and on, starting with off; repeat is the index to loop from, or -1.
    void VibrateWaveform(std::vector<long> timings, std::vector<int> amplitudes, int repeat);
    void CancelVibration();
    virtual bool HasVibrator() const = 0;

    /// Hands a text to the system's share sheet (a desktop, which has none, puts it on the
    /// clipboard); true when it was taken. A device with neither takes nothing.
    virtual bool ShareText(const std::string& text);

    /// A file packed with the app: "jar://language/en.txt" is ROOT/language/en.txt under the
    /// assets root, read as UTF-8 (invalid bytes become U+FFFD, with a warning). Missing files,
    /// paths without the "jar://" prefix and paths leaving the assets folder give nullopt.
    virtual std::optional<std::string> ReadPackagedFile(std::string_view path);

protected:
    virtual bool DoOpenURL(const std::string& url) = 0;
    virtual void DoVibrate(const Vibration& vibration) = 0;
    virtual void DoCancelVibration() = 0;

private:
    int targetFrameRate_ = -1;
    std::string packageId_;
};

/// The installed device (a RecordingDevice until one is set, and after ClassState::ResetAll()).
Device& GetDevice();
void SetDevice(std::unique_ptr<Device> device);

}  // namespace Engine
