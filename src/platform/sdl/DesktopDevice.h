#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Device.h"

namespace Engine {

/// The desktop device over SDL. Needs no SDL_Init of video: the locale, the browser and the
/// clock work without a window; moving to the background minimises the window when there is
/// one. A desktop has no vibrator, so vibration calls are recorded (Vibrations()) and logged
/// at debug level, and the API level is a setting (26 unless set) so the haptics code takes
/// the same paths it takes on a phone.
class DesktopDevice : public Device {
public:
    DesktopDevice() = default;

    /// The game's folder under the user's data folder, created when missing; nothing when the
    /// system has none.
    static std::optional<std::filesystem::path> PreferencePath();

    std::string AppVersion() const override;
    std::string SystemLanguage() const override;
    std::string OperatingSystem() const override;
    int ApiLevel() const override { return apiLevel_; }
    void SetApiLevel(int level) { apiLevel_ = level; }
    void MoveToBackground() override;
    LocalDateTime Now() override;
    std::int32_t UtcOffsetSecondsAt(std::int64_t utcTicks) override;
    bool HasVibrator() const override { return false; }
    /// The desktop has no share sheet: the text goes to the clipboard (which needs a window).
    bool ShareText(const std::string& text) override;

    const std::vector<Vibration>& Vibrations() const { return vibrations_; }
    int CancelCount() const { return cancelCount_; }

    /// The English name of a language given by its ISO 639 code and region ("zh", "TW" ->
    /// "ChineseTraditional"); "Unknown" for codes without a name.
    static std::string LanguageName(std::string_view language, std::string_view country);

protected:
    bool DoOpenURL(const std::string& url) override;
    void DoVibrate(const Vibration& vibration) override;
    void DoCancelVibration() override;

private:
    int apiLevel_ = 26;
    std::vector<Vibration> vibrations_;
    int cancelCount_ = 0;
};

}  // namespace Engine
