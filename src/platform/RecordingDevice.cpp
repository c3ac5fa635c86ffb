#include "platform/RecordingDevice.h"

#include <cmath>

namespace Engine {
namespace {

template <class T>
std::string Join(const std::vector<T>& items) {
    // Integers 10 and 20 give "[10,20]", and an empty list gives "[]".
    std::string out = "[";
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            out += ",";
        out += std::to_string(items[i]);
    }
    return out + "]";
}

}  // namespace

RecordingDevice::RecordingDevice() : now_(LocalDateTime::FromCivil(2025, 3, 10, 12, 0, 0, 0)) {
    SetPackageId("com.example.recorded");
}

void RecordingDevice::SetTargetFrameRate(int framesPerSecond) {
    Device::SetTargetFrameRate(framesPerSecond);
    calls_.push_back("SetTargetFrameRate " + std::to_string(framesPerSecond));
}

std::string RecordingDevice::OperatingSystem() const {
    if (!operatingSystem_.empty())
        return operatingSystem_;
    // Built on each call, so a later SetApiLevel shows up here as long as no explicit name is set.
    return "Android OS / API-" + std::to_string(apiLevel_);
}

void RecordingDevice::MoveToBackground() {
    ++backgroundCount_;
    calls_.push_back("MoveToBackground");
}

std::optional<std::string> RecordingDevice::ReadPackagedFile(std::string_view path) {
    calls_.push_back("ReadPackagedFile " + std::string(path));
    if (auto it = packagedFiles_.find(path); it != packagedFiles_.end())
        return it->second;
    return Device::ReadPackagedFile(path);
}

void RecordingDevice::AdvanceSeconds(double seconds) {
    // Rounds to the nearest tick instead of cutting off, and a negative argument moves the clock
    // back.
    now_.utcTicks +=
        static_cast<std::int64_t>(std::llround(seconds * LocalDateTime::kTicksPerSecond));
}

void RecordingDevice::SetPackagedFile(std::string path, std::string content) {
    packagedFiles_[std::move(path)] = std::move(content);
}

// Settings, the clock and the packaged files survive; only what was recorded is reset.
void RecordingDevice::ClearCalls() {
    calls_.clear();
    openedUrls_.clear();
    vibrations_.clear();
    cancelCount_ = 0;
    backgroundCount_ = 0;
}

bool RecordingDevice::DoOpenURL(const std::string& url) {
    // Logged before the outcome is known, so a refused address appears in Calls() but not in
    // OpenedUrls().
    calls_.push_back("OpenURL " + url);
    if (!openUrlSucceeds_)
        return false;
    openedUrls_.push_back(url);
    return true;
}

void RecordingDevice::DoVibrate(const Vibration& vibration) {
    // A one-shot is described by the first timing and amplitude alone, so both lists must hold at
    // least one element.
    if (vibration.kind == Vibration::Kind::OneShot) {
        calls_.push_back("Vibrate " + std::to_string(vibration.timings[0]) + " " +
                         std::to_string(vibration.amplitudes[0]));
    } else {
        calls_.push_back("VibrateWaveform " + Join(vibration.timings) + " " +
                         Join(vibration.amplitudes) + " " + std::to_string(vibration.repeat));
    }
    vibrations_.push_back(vibration);
}

void RecordingDevice::DoCancelVibration() {
    ++cancelCount_;
    calls_.push_back("CancelVibration");
}

bool RecordingDevice::ShareText(const std::string& text) {
    calls_.push_back("ShareText");
    if (!shareSucceeds_)
        return false;
    sharedTexts_.push_back(text);
    return true;
}

}  // namespace Engine
