/*
 * Checks how feedback types turn into vibration calls and how the API level decides their form.
 * The level is read from the operating system description or set directly; from 26 on the calls
 * carry amplitudes, below that they do not. Each call ends in a recording device, whose entries
 * are compared whole: kind, timings, amplitudes and repeat index.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/Harness.h"
#include "platform/RecordingDevice.h"
#include "shell/HapticFeedbackGenerator.h"

using namespace Tessera;
using Engine::Device;
using Kind = Engine::Device::Vibration::Kind;

namespace {

// Puts a recording device in place for each test. Members are built before the constructor body
// runs, so the device is set after the harness exists. The engine owns it and the pointer here
// only observes.
class HapticTest : public ::testing::Test {
protected:
    HapticTest() {
        auto d = std::make_unique<Engine::RecordingDevice>();
        device = d.get();
        Engine::SetDevice(std::move(d));
    }
    const std::vector<Device::Vibration>& Vibrations() const { return device->Vibrations(); }

    Engine::Harness h;
    Engine::RecordingDevice* device = nullptr;
};

// The level is the number after "API-"; spaces around it and text behind it do no harm. A hyphen
// alone, as in Windows-NT, is not enough, and a description without a level gives -1.
TEST_F(HapticTest, ApiLevelComesFromTheOperatingSystemDescription) {
    struct Case {
        const char* description;
        int expected;
    };
    const Case cases[] = {
        {"Android OS 8.0.0 / API-26 (OPR6/1234)", 26},
        {"Android OS 7.1 / API-25 (N)", 25},
        {"Android OS 14 / API-34", 34},
        {"Android OS / API- 9 ", 9},
        {"Linux 6.1", -1},
        {"Windows-NT", -1},
        {"", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HapticFeedbackGenerator::ParseApiLevel(c.description), c.expected)
            << c.description;

    // Parsing does not touch the stored level, which is still -1 until the init call reads the
    // device's description.
    EXPECT_EQ(HapticFeedbackGenerator::SdkVersion(), -1);
    device->SetOperatingSystem("Android OS 8.0.0 / API-26 (OPR6)");
    HapticFeedbackGenerator::InitHapticFeedbackGenerator();
    EXPECT_EQ(HapticFeedbackGenerator::SdkVersion(), 26);
    device->SetOperatingSystem("Linux 6.1");
    HapticFeedbackGenerator::InitHapticFeedbackGenerator();
    EXPECT_EQ(HapticFeedbackGenerator::SdkVersion(), 26) << "no number keeps the level";
}

// A waveform alternates pauses and pulses in milliseconds, starting with a pause, with one
// amplitude per entry; the final -1 means no repeat. Success, for example, is 20 ms at 40, a 20 ms
// pause, then 80 ms at 255: the light impulse followed by the heavy one. Selection is a single
// pulse and not a waveform.
TEST_F(HapticTest, EachTypeUsesItsPatternWithAmplitudesFromLevel26) {
    HapticFeedbackGenerator::SetSdkVersion(26);
    struct Case {
        FeedbackType type;
        Device::Vibration expected;
    };
    const Case cases[] = {
        {FeedbackType::LightImpact, {Kind::Waveform, {0, 20}, {0, 40}, -1}},
        {FeedbackType::MediumImpact, {Kind::Waveform, {0, 40}, {0, 120}, -1}},
        {FeedbackType::HeavyImpact, {Kind::Waveform, {0, 80}, {0, 255}, -1}},
        {FeedbackType::Selection, {Kind::OneShot, {20}, {40}, -1}},
        {FeedbackType::Success, {Kind::Waveform, {0, 20, 20, 80}, {0, 40, 0, 255}, -1}},
        {FeedbackType::Warning, {Kind::Waveform, {0, 80, 20, 40}, {0, 255, 0, 120}, -1}},
        {FeedbackType::Failure,
         {Kind::Waveform, {0, 40, 20, 40, 20, 80, 20, 20}, {0, 120, 0, 120, 0, 255, 0, 40}, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        device->ClearCalls();
        HapticFeedbackGenerator::Haptic(c.type, true);
        ASSERT_EQ(Vibrations().size(), 1u);
        EXPECT_EQ(Vibrations()[0], c.expected);
    }
    device->ClearCalls();
    // 42 lies outside the named types, so this takes the path for values that match none of them.
    HapticFeedbackGenerator::Haptic(static_cast<FeedbackType>(42), false);
    EXPECT_TRUE(Vibrations().empty()) << "an unknown type does nothing";
}

// 25 is the last level without amplitudes, and -1, an unknown level, is treated the same way. The
// recorder holds -1 in place of each amplitude.
TEST_F(HapticTest, BelowLevel26TheLegacyCallsIgnoreAmplitudes) {
    for (int level : {25, -1}) {
        SCOPED_TRACE(level);
        HapticFeedbackGenerator::SetSdkVersion(level);
        device->ClearCalls();
        HapticFeedbackGenerator::Haptic(FeedbackType::LightImpact, false);
        HapticFeedbackGenerator::Haptic(FeedbackType::Selection, false);
        ASSERT_EQ(Vibrations().size(), 2u);
        const Device::Vibration light{Kind::Waveform, {0, 20}, {-1, -1}, -1};
        const Device::Vibration selection{Kind::OneShot, {20}, {-1}, -1};
        EXPECT_EQ(Vibrations()[0], light);
        EXPECT_EQ(Vibrations()[1], selection);
    }
}

// Calls without an amplitude record -1 even at level 30. The repeat index of 1 is passed through,
// so that pattern would loop from its second entry. Cancelling is counted apart and leaves the
// recorded vibrations in place.
TEST_F(HapticTest, DirectCallsAndCancel) {
    HapticFeedbackGenerator::SetSdkVersion(30);
    HapticFeedbackGenerator::AndroidVibrate(15);
    HapticFeedbackGenerator::AndroidVibrate({0, 10, 5, 10}, 1);
    HapticFeedbackGenerator::AndroidCancelVibrations();
    ASSERT_EQ(Vibrations().size(), 2u);
    EXPECT_EQ(Vibrations()[0], (Device::Vibration{Kind::OneShot, {15}, {-1}, -1}));
    EXPECT_EQ(Vibrations()[1],
              (Device::Vibration{Kind::Waveform, {0, 10, 5, 10}, {-1, -1, -1, -1}, 1}));
    EXPECT_EQ(device->CancelCount(), 1);
}

// Without a vibrator, typed feedback, direct calls and even the cancel stop before they reach the
// device.
TEST_F(HapticTest, NothingVibratesWithoutAVibrator) {
    device->SetHasVibrator(false);
    HapticFeedbackGenerator::SetSdkVersion(26);
    HapticFeedbackGenerator::Haptic(FeedbackType::HeavyImpact, false);
    HapticFeedbackGenerator::AndroidVibrate(20, 40);
    HapticFeedbackGenerator::AndroidCancelVibrations();
    EXPECT_TRUE(Vibrations().empty());
    EXPECT_EQ(device->CancelCount(), 0);
}

}  // namespace
