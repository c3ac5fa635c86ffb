#include <gtest/gtest.h>

#include <fstream>

#include "platform/Assets.h"
#include "platform/Harness.h"
#include "platform/Log.h"
#include "platform/RecordingDevice.h"
#include "platform/sdl/DesktopDevice.h"
#include "support/TempFolder.h"

using Engine::Device;
using Engine::LogCapture;
using Engine::LogLevel;
using Engine::RecordingDevice;

namespace {

// The reference is taken before the pointer is moved, and it stays valid only while this device
// remains installed. Another SetDevice or a reset ends its life.
RecordingDevice& InstallRecording() {
    auto device = std::make_unique<RecordingDevice>();
    RecordingDevice& ref = *device;
    Engine::SetDevice(std::move(device));
    return ref;
}

}  // namespace

TEST(Device, OnlyHttpsAddressesAreOpened) {
    Engine::Harness h;
    RecordingDevice& device = InstallRecording();
    struct Case {
        const char* url;
        bool opened;
    };
    // The scheme is compared without regard to case, the host must not be empty, and spaces or
    // line breaks anywhere reject the address, including a leading space.
    const Case cases[] = {
        {"https://example.com/privacy", true},
        {"HTTPS://example.com/a?b=c#d", true},
        {"http://example.com", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https:///path-without-host", false},
        {"https://exa mple.com", false},
        {"https://example.com/\n--flag", false},
        {" https://example.com", false},
        {"", false},
    };
    for (const Case& c : cases) {
        LogCapture log;
        EXPECT_EQ(device.OpenURL(c.url), c.opened) << c.url;
        EXPECT_EQ(log.Contains("refused to open", LogLevel::Warning), !c.opened) << c.url;
    }
    // Only accepted addresses are recorded, with their original spelling, so the upper-case scheme
    // is kept.
    EXPECT_EQ(device.OpenedUrls(), (std::vector<std::string>{"https://example.com/privacy",
                                                             "HTTPS://example.com/a?b=c#d"}));
    // A browser that fails is reported as a failure.
    device.SetOpenUrlSucceeds(false);
    EXPECT_FALSE(device.OpenURL("https://example.com/support"));
}

TEST(Device, VibrationsReachTheVibratorOnlyWhenValid) {
    Engine::Harness h;
    RecordingDevice& device = InstallRecording();
    using V = Device::Vibration;
    // Without an amplitude the call is recorded with -1, meaning the default strength.
    device.Vibrate(20);
    device.Vibrate(20, 40);
    // Timings and amplitudes pair up by index. The last argument is the index to repeat from, with
    // -1 for no repeat.
    device.VibrateWaveform({0, 20, 40, 30}, {0, 40, 0, 255}, -1);
    device.VibrateWaveform({0, 50}, {0, -1}, 0);
    device.CancelVibration();
    EXPECT_EQ(device.Vibrations(),
              (std::vector<V>{{V::Kind::OneShot, {20}, {-1}, -1},
                              {V::Kind::OneShot, {20}, {40}, -1},
                              {V::Kind::Waveform, {0, 20, 40, 30}, {0, 40, 0, 255}, -1},
                              {V::Kind::Waveform, {0, 50}, {0, -1}, 0}}));
    EXPECT_EQ(device.CancelCount(), 1);
    EXPECT_EQ(device.Calls().back(), "CancelVibration");
    EXPECT_EQ(device.Calls()[2], "VibrateWaveform [0,20,40,30] [0,40,0,255] -1");

    // Also empties the recorded vibrations, which the check for no vibrations below depends on.
    device.ClearCalls();
    LogCapture log;
    device.Vibrate(0);
    device.Vibrate(-5, 10);
    // A one-shot takes amplitudes from 1 to 255, so 0 and 256 are the nearest values outside. In a
    // waveform 0 is allowed, as a pause.
    device.Vibrate(20, 0);
    device.Vibrate(20, 256);
    device.VibrateWaveform({0, 20}, {0}, -1);       // lengths differ
    device.VibrateWaveform({}, {}, -1);             // empty
    device.VibrateWaveform({0, 0}, {0, 0}, -1);     // nothing to feel
    device.VibrateWaveform({0, -20}, {0, 40}, -1);  // negative timing
    device.VibrateWaveform({0, 20}, {0, 300}, -1);  // amplitude out of range
    // Two entries have indexes 0 and 1, so 2 is the first invalid one.
    device.VibrateWaveform({0, 20}, {0, 40}, 2);    // repeat past the end
    device.VibrateWaveform({0, 20}, {0, 40}, -2);
    EXPECT_TRUE(device.Vibrations().empty());
    // Eleven rejected calls, one line for each.
    EXPECT_EQ(log.Lines().size(), 11u);
}

TEST(Device, PackagedFilesComeFromTheAssetsFolder) {
    Engine::Harness h;
    TempFolder dir;
    const auto previousRoot = Engine::Assets::Root();
    Engine::Assets::SetRoot(dir.Path());
    std::filesystem::create_directories(dir.Path() / "language");
    // The file starts with a UTF-8 byte order mark, which must not appear in the text read back.
    std::ofstream(dir.Path() / "language" / "ru.txt", std::ios::binary)
        << "\xEF\xBB\xBFok=\xD0\x94\xD0\xB0";
    // The literal is split because a hex escape takes in every hex digit that follows, so "\xFFb"
    // would be read as one escape. 0xFF is never valid in UTF-8, and the final 0xC3 lacks its
    // second byte.
    std::ofstream(dir.Path() / "language" / "bad.txt", std::ios::binary) << "a\xFF"
                                                                            "b\xC3";
    // The file exists just outside the root, so the nullopt for "../secret.txt" comes from the
    // path rule and not from a missing file.
    std::ofstream(dir.Path().parent_path() / "secret.txt") << "outside";

    RecordingDevice& device = InstallRecording();
    EXPECT_EQ(device.ReadPackagedFile("jar://language/ru.txt"), "ok=\xD0\x94\xD0\xB0");
    // A backslash is accepted as a separator and finds the same file.
    EXPECT_EQ(device.ReadPackagedFile("jar://language\\ru.txt"), "ok=\xD0\x94\xD0\xB0");
    {
        LogCapture log;
        // Each bad byte becomes U+FFFD, encoded as EF BF BD, and the rest of the text is kept.
        EXPECT_EQ(device.ReadPackagedFile("jar://language/bad.txt"),
                  "a\xEF\xBF\xBD"
                  "b\xEF\xBF\xBD");
        EXPECT_TRUE(log.Contains("not valid UTF-8", LogLevel::Warning));
    }
    EXPECT_EQ(device.ReadPackagedFile("jar://language/xx.txt"), std::nullopt);
    EXPECT_EQ(device.ReadPackagedFile("jar://../secret.txt"), std::nullopt);
    EXPECT_EQ(device.ReadPackagedFile((dir.Path() / "language" / "ru.txt").string()), std::nullopt);
    // Registers content in the recorder itself; there is no such file on disk.
    device.SetPackagedFile("jar://language/de.txt", "ok=Gut");
    EXPECT_EQ(device.ReadPackagedFile("jar://language/de.txt"), "ok=Gut");
    // The root is global and the temporary folder goes away with this scope, so later tests need
    // the old value back.
    Engine::Assets::SetRoot(previousRoot);
}

TEST(Device, RecordingDeviceIsInstalledAfterReset) {
    {
        Engine::Harness h;
        auto desktop = std::make_unique<Engine::DesktopDevice>();
        Engine::SetDevice(std::move(desktop));
        Engine::GetDevice().SetTargetFrameRate(60);
    }
    Engine::Harness h;
    auto* recording = dynamic_cast<RecordingDevice*>(&Engine::GetDevice());
    // An assertion, because the pointer is dereferenced right after it.
    ASSERT_NE(recording, nullptr);
    // -1 shows that the 60 set on the earlier device did not carry over.
    EXPECT_EQ(recording->TargetFrameRate(), -1);
    recording->SetTargetFrameRate(60);
    recording->MoveToBackground();
    EXPECT_EQ(recording->Calls(),
              (std::vector<std::string>{"SetTargetFrameRate 60", "MoveToBackground"}));
    EXPECT_EQ(recording->OperatingSystem(), "Android OS / API-26");
    recording->SetApiLevel(25);
    EXPECT_EQ(recording->OperatingSystem(), "Android OS / API-25");
    const auto before = recording->Now();
    // The recorder's clock is moved by hand, which makes the exact comparison possible.
    recording->AdvanceSeconds(120.5);
    EXPECT_EQ(recording->Now().SecondsSince(before), 120.5);
}

TEST(DesktopDevice, LanguageNamesFromLocaleCodes) {
    struct Case {
        const char* language;
        const char* country;
        const char* name;
    };
    // The country matters only for Chinese, where TW and HK select the traditional script and CN
    // or none the simplified one. Codes match in either case, and an unlisted one gives "Unknown".
    const Case cases[] = {
        {"en", "US", "English"},
        {"ru", "", "Russian"},
        {"de", "AT", "German"},
        {"fr", "CA", "French"},
        {"es", "MX", "Spanish"},
        {"pt", "BR", "Portuguese"},
        {"it", "", "Italian"},
        {"ja", "JP", "Japanese"},
        {"ko", "KR", "Korean"},
        {"tr", "TR", "Turkish"},
        {"zh", "CN", "ChineseSimplified"},
        {"zh", "", "ChineseSimplified"},
        {"zh", "TW", "ChineseTraditional"},
        {"ZH", "hk", "ChineseTraditional"},
        {"EN", "", "English"},
        {"xx", "", "Unknown"},
        {"C", "", "Unknown"},
        {"", "", "Unknown"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Engine::DesktopDevice::LanguageName(c.language, c.country), c.name)
            << c.language << "_" << c.country;
    }
}

// None of this needs SDL's video to be started.
TEST(DesktopDevice, WorksWithoutAWindow) {
    Engine::Harness h;
    Engine::DesktopDevice device;
    // SDL reads the locale from the environment on every call.
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    setenv("LANG", "ru_RU.UTF-8", 1);
    EXPECT_EQ(device.SystemLanguage(), "Russian");
    setenv("LANG", "zh_TW.UTF-8", 1);
    EXPECT_EQ(device.SystemLanguage(), "ChineseTraditional");
    setenv("LANG", "C", 1);
    EXPECT_EQ(device.SystemLanguage(), "Unknown");
    unsetenv("LANG");

    EXPECT_EQ(device.ApiLevel(), 26);
    device.SetApiLevel(25);
    const std::string os = device.OperatingSystem();
    const std::size_t dash = os.find('-');
    ASSERT_NE(dash, std::string::npos) << os;
    EXPECT_EQ(std::stoi(os.substr(dash + 1, 3)), 25) << os;
    EXPECT_EQ(device.AppVersion(), QUADRIX_VERSION);
    EXPECT_TRUE(device.PackageId().empty()) << "the program sets it from its settings";
    device.SetPackageId("org.example.app");
    EXPECT_EQ(device.PackageId(), "org.example.app");
    EXPECT_FALSE(device.HasVibrator());

    device.Vibrate(20, 40);
    device.VibrateWaveform({0, 20}, {0, 40}, -1);
    device.CancelVibration();
    EXPECT_EQ(device.Vibrations().size(), 2u);
    EXPECT_EQ(device.CancelCount(), 1);
    device.MoveToBackground();  // no window: nothing happens, nothing breaks

    LogCapture log;
    EXPECT_FALSE(device.OpenURL("http://example.com"));
    EXPECT_TRUE(log.Contains("refused", LogLevel::Warning));

    // The clock agrees with the system's idea of local time.
    const auto now = device.Now();
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    EXPECT_EQ(now.offsetSeconds, local.tm_gmtoff);
    EXPECT_NEAR(static_cast<double>(now.utcTicks - Engine::LocalDateTime::kUnixEpochTicks) /
                    Engine::LocalDateTime::kTicksPerSecond,
                static_cast<double>(t), 2.0);
}
