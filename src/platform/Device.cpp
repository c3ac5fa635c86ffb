#include "platform/Device.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>

#include "platform/Assets.h"
#include "platform/ClassState.h"
#include "platform/Log.h"
#include "platform/RecordingDevice.h"
#include "platform/Utf8.h"

namespace Engine {
namespace {

struct InstalledDevice final : ClassState {
    std::unique_ptr<Device> device;
    void Reset() override { device = std::make_unique<RecordingDevice>(); }
};

InstalledDevice& Installed() {
    static InstalledDevice installed;
    return installed;
}

bool ValidAmplitude(int amplitude) {
    // Zero is refused for a one-shot, although VibrateWaveform accepts it, where it makes a silent
    // segment.
    return amplitude == Device::kDefaultAmplitude || (amplitude >= 1 && amplitude <= 255);
}

}  // namespace

Device& GetDevice() {
    InstalledDevice& installed = Installed();
    // Reset and SetDevice fill the pointer too, so this applies only when neither has run yet.
    if (!installed.device)
        installed.device = std::make_unique<RecordingDevice>();
    return *installed.device;
}

void SetDevice(std::unique_ptr<Device> device) {
    Installed().device = device ? std::move(device) : std::make_unique<RecordingDevice>();
}

bool Device::IsOpenableUrl(std::string_view url) {
    constexpr std::string_view scheme = "https://";
    // Equal length would mean nothing follows the scheme; refusing it also guarantees that
    // url[scheme.size()] below exists.
    if (url.size() <= scheme.size() || url.size() > 4096)
        return false;
    for (std::size_t i = 0; i < scheme.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i])
            return false;
    }
    const char first = url[scheme.size()];
    // One of these directly after the scheme means that no host name starts there.
    if (first == '/' || first == '?' || first == '#' || first == ':' || first == '@')
        return false;
    return std::none_of(url.begin(), url.end(), [](char c) {
        // Compared as unsigned, since bytes from 0x80 up would be negative where char is signed
        // and be refused as control characters.
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7F || c == '\\';
    });
}

bool Device::ShareText(const std::string&) {
    Log::Warning("Device: this device has no way to share a text");
    return false;
}

bool Device::OpenURL(std::string_view url) {
    if (!IsOpenableUrl(url)) {
        Log::Warning("Device: refused to open \"" + std::string(url) +
                     "\" (only https: addresses are opened)");
        return false;
    }
    const bool opened = DoOpenURL(std::string(url));
    if (!opened)
        Log::Warning("Device: the browser could not open " + std::string(url));
    return opened;
}

void Device::Vibrate(long milliseconds) {
    Vibrate(milliseconds, kDefaultAmplitude);
}

void Device::Vibrate(long milliseconds, int amplitude) {
    if (milliseconds <= 0 || !ValidAmplitude(amplitude)) {
        Log::Warning("Device: refused a vibration of " + std::to_string(milliseconds) +
                     " ms at amplitude " + std::to_string(amplitude));
        return;
    }
    DoVibrate({Vibration::Kind::OneShot, {milliseconds}, {amplitude}, -1});
}

void Device::VibrateWaveform(std::vector<long> timings, std::vector<int> amplitudes, int repeat) {
    const bool lengthsMatch = !timings.empty() && timings.size() == amplitudes.size();
    // Zero timings are allowed, but not alone: {0, 200} passes and {0, 0} is refused.
    const bool timingsValid =
        std::all_of(timings.begin(), timings.end(), [](long t) { return t >= 0; }) &&
        std::any_of(timings.begin(), timings.end(), [](long t) { return t > 0; });
    const bool amplitudesValid = std::all_of(amplitudes.begin(), amplitudes.end(), [](int a) {
        return a == Device::kDefaultAmplitude || (a >= 0 && a <= 255);
    });
    // The size is cast to int because comparing -1 with an unsigned size would turn it into a huge
    // value. Three timings allow -1 to 2.
    const bool repeatValid = repeat >= -1 && repeat < static_cast<int>(timings.size());
    if (!lengthsMatch || !timingsValid || !amplitudesValid || !repeatValid) {
        Log::Warning("Device: refused a waveform of " + std::to_string(timings.size()) +
                     " timings and " + std::to_string(amplitudes.size()) +
                     " amplitudes repeating from " + std::to_string(repeat));
        return;
    }
    DoVibrate({Vibration::Kind::Waveform, std::move(timings), std::move(amplitudes), repeat});
}

void Device::CancelVibration() {
    DoCancelVibration();
}

std::optional<std::string> Device::ReadPackagedFile(std::string_view path) {
    constexpr std::string_view prefix = "jar://";
    if (path.substr(0, prefix.size()) != prefix) {
        Log::Warning("Device: \"" + std::string(path) + "\" is not a packaged file path");
        return std::nullopt;
    }
    std::string name(path.substr(prefix.size()));
    std::replace(name.begin(), name.end(), '\\', '/');
    std::filesystem::path file;
    // An AssetError from PathOf becomes nullopt, so callers handle a refused path like a missing
    // file.
    try {
        file = Assets::PathOf(name, "");
    } catch (const AssetError& e) {
        Log::Warning(std::string("Device: ") + e.what());
        return std::nullopt;
    }
    std::error_code ec;
    // The overload taking ec reports file system errors without throwing, so they end as nullopt
    // too.
    if (!std::filesystem::is_regular_file(file, ec))
        return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in && !in.eof())
        return std::nullopt;
    // The byte order mark is itself valid UTF-8, so the check below would leave it at the start of
    // the text.
    if (data.rfind("\xEF\xBB\xBF", 0) == 0)
        data.erase(0, 3);
    if (auto bad = Utf8::FindInvalid(data)) {
        Log::Warning("Device: " + file.string() + " is not valid UTF-8 at offset " +
                     std::to_string(*bad) + "; invalid bytes were replaced");
        return Utf8::Repaired(data);
    }
    return data;
}

}  // namespace Engine
