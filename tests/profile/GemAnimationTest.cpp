/*
 * Checks how a gem balance change reaches the player: the counter label ticks to its new value,
 * and a burst of gems flies to the counter. The device and audio device record what they are asked
 * to do, so vibrations and sounds can be counted. Tests move game time on by stepping or advancing
 * the harness, and place their checks just before or just after a scheduled moment. PlacerTest
 * reuses the same fixture and adds a reward panel whose activation starts the flight.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ProfileFixture.h"
#include "platform/Formats.h"
#include "platform/PreferenceStore.h"
#include "platform/RecordingAudioDevice.h"
#include "platform/RecordingDevice.h"
#include "platform/Text.h"
#include "platform/UIRect.h"
#include "profile/CurrencyDisplay.h"
#include "profile/CurrencyManager.h"
#include "profile/GemsRewardAnimationPlacer.h"
#include "profile/ProfileManager.h"
#include "profile/RewardAddAnimation.h"
#include "shell/HapticFeedbackGenerator.h"
#include "shell/InputManager.h"

using namespace Tessera;
using Engine::Vector3;

namespace {

class GemAnimationTest : public ::testing::Test, public ProfileFixture {
protected:
    GemAnimationTest() {
        // The raw pointer is taken before ownership moves to the engine, because the tests read
        // the recorded vibrations through it later.
        auto d = std::make_unique<Engine::RecordingDevice>();
        device = d.get();
        Engine::SetDevice(std::move(d));
        HapticFeedbackGenerator::SetSdkVersion(26);
        ProfileManager::Instance()->Initialise();
    }

    // A label showing the balance, started (first update done).
    CurrencyDisplay* MakeLabel() {
        Engine::SceneObject* o = harness.GetScene().CreateObject("GemsLabel");
        auto* text = o->AddComponent<Engine::Text>();
        auto* label = o->AddComponent<CurrencyDisplay>();
        label->txtGemsBalance = text;
        label->RefreshCurrencyBalance();
        harness.Step();
        return label;
    }

    // Every distinct text the label shows from now on, with the game time it first appeared.
    std::vector<std::pair<std::string, double>> Watch(CurrencyDisplay* label, double seconds) {
        // Sampling happens after each step, so the first entry is the text after one step, at a
        // time just above zero. Only a repeat of the previous text is skipped; a value that came
        // back later would be listed again.
        std::vector<std::pair<std::string, double>> seen;
        const double start = harness.GetScene().Time();
        const double end = start + seconds;
        while (harness.GetScene().Time() < end) {
            harness.Step();
            const std::string& now = label->txtGemsBalance->GetText();
            if (seen.empty() || seen.back().first != now)
                seen.emplace_back(now, harness.GetScene().Time() - start);
        }
        return seen;
    }

    // Counts only the chord played at volume 0.15, so the same clip at another volume does not
    // count. The cast requires the installed audio device to be the recording one.
    static int Chords() {
        int n = 0;
        for (const auto& shot :
             static_cast<Engine::RecordingAudioDevice&>(Engine::GetAudioDevice()).OneShots())
            n += shot.clip == "AddGemsChord" && shot.volume == 0.15f ? 1 : 0;
        return n;
    }

    Engine::RecordingDevice* device = nullptr;
};

// The tick size is the change divided by ten in whole gems: 35 / 10 gives 3. Ten ticks lead from
// 240 to 270, and a final assignment adds the missing 5 to reach 275. That makes twelve texts,
// counting the starting one, but only ten chords.
TEST_F(GemAnimationTest, LabelCountsUpInTenTicksAfterThreeQuartersOfASecond) {
    Engine::Preferences().SetInt("currentBalance", 240);
    CurrencyDisplay* label = MakeLabel();
    EXPECT_EQ(label->txtGemsBalance->GetText(), "240");
    CurrencyManager::Instance()->AddGems(35);
    const auto seen = Watch(label, 2.0);
    std::vector<std::string> texts;
    for (const auto& [text, at] : seen)
        texts.push_back(text);
    EXPECT_EQ(texts, (std::vector<std::string>{"240", "243", "246", "249", "252", "255", "258",
                                               "261", "264", "267", "270", "275"}));
    ASSERT_GE(seen.size(), 3u);
    // Entry 0 is the old balance, so entry 1 marks the first tick and the difference to entry 2 is
    // the tick interval. The tolerance of 0.02 s leaves room for the length of a step.
    EXPECT_NEAR(seen[1].second, 0.75, 0.02);
    EXPECT_NEAR(seen[2].second - seen[1].second, 0.05, 0.02);
    EXPECT_EQ(label->lastBalance, 275);
    EXPECT_EQ(Chords(), 10);
}

// A change of 5 gives a tick of 0 in whole gems, so all ten ticks leave 100 on the label and the
// jump to 95 comes at 0.75 + 0.5 = 1.25 s. The chord still sounds on each tick, although nothing
// visible moves.
TEST_F(GemAnimationTest, SmallChangesHoldTheOldValueForTheTicksThenJump) {
    Engine::Preferences().SetInt("currentBalance", 100);
    CurrencyDisplay* label = MakeLabel();
    ASSERT_TRUE(CurrencyManager::Instance()->DeductGems(5));
    const auto seen = Watch(label, 2.0);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].first, "100");
    EXPECT_EQ(seen[1].first, "95");
    EXPECT_NEAR(seen[1].second, 0.75 + 10 * 0.05, 0.03);
    EXPECT_EQ(Chords(), 10);
}

TEST_F(GemAnimationTest, LabelUsesTheCultureGrouping) {
    Engine::Preferences().SetInt("currentBalance", 1234567);
    Engine::SetCultureGroupSeparator(".");
    EXPECT_EQ(MakeLabel()->txtGemsBalance->GetText(), "1.234.567");
}

TEST_F(GemAnimationTest, HiddenOrDestroyedLabelsAreLeftAlone) {
    Engine::Preferences().SetInt("currentBalance", 240);
    CurrencyDisplay* hidden = MakeLabel();
    CurrencyDisplay* gone = MakeLabel();
    // The step after Destroy lets the label go before the balance changes, so AddGems runs with
    // one label destroyed and the other inactive.
    gone->Owner()->Destroy();
    harness.Step();
    hidden->Owner()->SetActive(false);
    CurrencyManager::Instance()->AddGems(60);  // must not reach the destroyed label
    harness.Advance(2.0);
    EXPECT_EQ(hidden->txtGemsBalance->GetText(), "240");
    hidden->Owner()->SetActive(true);
    EXPECT_EQ(hidden->txtGemsBalance->GetText(), "300") << "shown again, it shows the balance";
}

// Gems leave 0.05 s apart, so the tenth starts 9 * 0.05 = 0.45 s after the initial 0.3 s wait and,
// with a flight of 0.5 s, lands at 0.95 s. The checks fall at 0.45 s, 0.97 s and 1.07 s after that
// wait.
TEST_F(GemAnimationTest, TenGemsFlyLandWithImpulsesAndTheEffectRemovesItself) {
    RewardAddAnimation* effect =
        RewardAddAnimation::Launch(nullptr, Vector3{10, 20, 0}, Vector3{300, 900, 0}, 0.3f);
    ASSERT_NE(effect, nullptr);
    ASSERT_EQ(effect->allElements.size(), 10u);
    EXPECT_EQ(effect->Owner()->GetTransform().Position(), (Vector3{10, 20, 0}));
    // These references turn false once their object is destroyed, whereas the raw effect pointer
    // would dangle. After the final advance only root may be asked.
    Engine::Ref<Engine::SceneObject> root = effect->Owner();
    Engine::Ref<Engine::SceneObject> last = effect->allElements[9].Get();
    const Vector3 lastStart = last->GetTransform().Position();

    harness.Advance(0.3 + 0.45);
    EXPECT_EQ(last->GetTransform().Position(), lastStart) << "the tenth leaves at 0.45 s";
    harness.Advance(0.52);  // 0.95 s after the wait: the tenth has landed
    ASSERT_TRUE(root);
    EXPECT_NEAR(last->GetTransform().Position().x, 300.0f, 0.01f);
    EXPECT_NEAR(last->GetTransform().Position().y, 900.0f, 0.01f);
    EXPECT_EQ(device->Vibrations().size(), 20u) << "one per gap and one per landing";
    for (const auto& v : device->Vibrations())
        EXPECT_EQ(v.amplitudes, (std::vector<int>{0, 40}));
    harness.Advance(0.1);
    EXPECT_FALSE(root);
}

TEST_F(GemAnimationTest, OnlyTheFirstTenOfALargerSetFlyAndVibrationOffIsSilent) {
    // Vibration is on by default in a fresh profile, so one toggle switches it off.
    ProfileManager::Instance()->TogglVibrationStatus();
    RewardAddAnimation* effect =
        RewardAddAnimation::Launch(nullptr, Vector3{0, 0, 0}, Vector3{100, 100, 0}, 0.0f);
    ASSERT_NE(effect, nullptr);
    // The eleventh element is added after Launch but before any time passes. The effect sits at
    // the origin, so the local position (5, 5) is also the world position compared below.
    Engine::SceneObject* extra = harness.GetScene().CreateObject("Gem11", effect->Owner());
    extra->GetTransform().SetLocalPosition({5, 5, 0});
    effect->allElements.emplace_back(extra);
    Engine::Ref<Engine::SceneObject> extraRef = extra;
    // At 0.97 s the tenth gem has landed at 0.95 s, but the effect has not yet removed itself, so
    // its elements can still be inspected.
    harness.Advance(0.97);
    ASSERT_TRUE(extraRef);
    EXPECT_EQ(extraRef->GetTransform().Position(), (Vector3{5, 5, 0}));
    EXPECT_NEAR(effect->allElements[0]->GetTransform().Position().x, 100.0f, 0.01f);
    EXPECT_TRUE(device->Vibrations().empty());
}

class PlacerTest : public GemAnimationTest {
protected:
    // The icon gives the flight its target at (400, 800). The panel is made inactive before the
    // placer is added, so that the effect starts only when a test activates the panel, with the
    // delay already set.
    PlacerTest() {
        Engine::SceneObject* icon = harness.GetScene().CreateObject("ShopButtonGemsIcon");
        icon->GetTransform().SetPosition({400, 800, 0});
        panel = harness.GetScene().CreateObject("RewardPanel");
        panel->AddComponent<Engine::UIRect>();
        panel->SetActive(false);
        placer = panel->AddComponent<GemsRewardAnimationPlacer>();
        placer->animationDelay = 0.3f;
        InputManager::Instance();
        harness.Step();
    }
    Engine::SceneObject* panel = nullptr;
    GemsRewardAnimationPlacer* placer = nullptr;
};

TEST_F(PlacerTest, ShowingThePanelBlocksTouchesAndSendsTheGemsToTheCounter) {
    panel->SetActive(true);
    // No step is needed between activation and this check: the effect is created within SetActive
    // itself.
    ASSERT_TRUE(placer->rewardAddAnimation);
    RewardAddAnimation* effect = placer->rewardAddAnimation.Get();
    EXPECT_EQ(effect->Owner()->Parent(), panel);
    EXPECT_EQ(effect->Owner()->Rect()->AnchoredPosition(), (Engine::Vector2{0, 0}));
    EXPECT_FALSE(InputManager::IsTouchAvailable());
    Engine::Ref<Engine::SceneObject> first = effect->allElements[0].Get();
    const Vector3 start = first->GetTransform().Position();

    harness.Advance(0.45);
    EXPECT_EQ(first->GetTransform().Position(), start) << "waits animationDelay + 0.2 s";
    // The first gem leaves at 0.3 + 0.2 = 0.5 s and lands at 1.0 s, so at 1.05 s it is at the icon
    // and touches are allowed again. Later gems are still on their way.
    harness.Advance(0.6);
    EXPECT_TRUE(InputManager::IsTouchAvailable()) << "touches come back after 1.0 s";
    EXPECT_NEAR(first->GetTransform().Position().x, 400.0f, 0.01f);
    EXPECT_NEAR(first->GetTransform().Position().y, 800.0f, 0.01f);
    harness.Advance(1.0);
    EXPECT_FALSE(first) << "the effect removed itself";
}

// The panel is hidden one step after being shown, well inside the 0.5 s wait. Since each gap and
// each landing would vibrate, an empty vibration list after 2 s shows that no gem flew.
TEST_F(PlacerTest, HidingThePanelEarlyRemovesTheEffectAndNoFlightFollows) {
    panel->SetActive(true);
    Engine::Ref<RewardAddAnimation> effect = placer->rewardAddAnimation;
    harness.Step();
    panel->SetActive(false);
    harness.Step();
    EXPECT_FALSE(effect);
    EXPECT_EQ(panel->ChildCount(), 0u);
    harness.Advance(2.0);
    EXPECT_TRUE(device->Vibrations().empty());
}

}  // namespace
