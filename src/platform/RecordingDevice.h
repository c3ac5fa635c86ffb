#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/Device.h"

namespace Engine {

/// The test double of the device: every call is recorded (Calls() as text lines, plus the
/// opened addresses and vibrations), the facts and the clock are settable. It starts at
/// 2025-03-10 12:00:00 UTC with offset 0, API level 26, language "English", and a vibrator.
class RecordingDevice : public Device {
public:
    RecordingDevice();

    void SetTargetFrameRate(int framesPerSecond) override;

    std::string AppVersion() const override { return appVersion_; }
    std::string SystemLanguage() const override { return language_; }
    /// "Android OS / API-<level>" unless set.
    std::string OperatingSystem() const override;
    int ApiLevel() const override { return apiLevel_; }
    void MoveToBackground() override;
    LocalDateTime Now() override { return now_; }
    std::int32_t UtcOffsetSecondsAt(std::int64_t) override { return now_.offsetSeconds; }
    bool HasVibrator() const override { return hasVibrator_; }
    /// Recorded (SharedTexts()); taken unless SetShareSucceeds(false).
    bool ShareText(const std::string& text) override;
    std::optional<std::string> ReadPackagedFile(std::string_view path) override;

    void SetAppVersion(std::string v) { appVersion_ = std::move(v); }
    void SetSystemLanguage(std::string v) { language_ = std::move(v); }
    void SetOperatingSystem(std::string v) { operatingSystem_ = std::move(v); }
    void SetApiLevel(int level) { apiLevel_ = level; }
    void SetHasVibrator(bool has) { hasVibrator_ = has; }
    /// Whether the "browser" accepts an address that passed the https check.
    void SetOpenUrlSucceeds(bool succeeds) { openUrlSucceeds_ = succeeds; }
    void SetShareSucceeds(bool succeeds) { shareSucceeds_ = succeeds; }
    const std::vector<std::string>& SharedTexts() const { return sharedTexts_; }
    /// The clock and the UTC offset (the offset applies to every instant).
    void SetNow(LocalDateTime now) { now_ = now; }
    void AdvanceSeconds(double seconds);
    void SetUtcOffsetSeconds(std::int32_t offset) { now_.offsetSeconds = offset; }
    /// A packaged file served from memory instead of the assets folder ("jar://..." path).
    void SetPackagedFile(std::string path, std::string content);

    const std::vector<std::string>& Calls() const { return calls_; }
    const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }
    const std::vector<Vibration>& Vibrations() const { return vibrations_; }
    int CancelCount() const { return cancelCount_; }
    int BackgroundCount() const { return backgroundCount_; }
    void ClearCalls();

protected:
    bool DoOpenURL(const std::string& url) override;
    void DoVibrate(const Vibration& vibration) override;
    void DoCancelVibration() override;

private:
    std::string appVersion_ = "1.0.0";
    std::string language_ = "English";
    std::string operatingSystem_;
    int apiLevel_ = 26;
    bool hasVibrator_ = true;
    bool openUrlSucceeds_ = true;
    bool shareSucceeds_ = true;
    std::vector<std::string> sharedTexts_;
    LocalDateTime now_;
    std::map<std::string, std::string, std::less<>> packagedFiles_;

    std::vector<std::string> calls_;
    std::vector<std::string> openedUrls_;
    std::vector<Vibration> vibrations_;
    int cancelCount_ = 0;
    int backgroundCount_ = 0;
};

}  // namespace Engine
