/*
 * Checks the shared gate that keeps quick presses from acting twice. canInput asks whether the
 * gate is open and can shut it for a given time; DisableTouchForDelay shuts it outright for a
 * time, and DisableTouch until EnableTouch. While it is shut the pointer dispatcher is off as
 * well. The harness clock decides when a timed closing ends.
 */
#include <gtest/gtest.h>

#include "../platform/UiFixture.h"
#include "platform/Button.h"
#include "platform/Pointer.h"
#include "shell/InputManager.h"

using namespace Tessera;
using Engine::PointerInput;

namespace {

TEST(InputManagerTest, OnePressPerClosingPeriod) {
    Engine::Harness h;
    InputManager* gate = InputManager::Instance();
    EXPECT_TRUE(gate->canInput(0.25f, true));
    EXPECT_FALSE(PointerInput::IsEnabled()) << "closing switches the pointer dispatcher off";
    // The gate was shut at 0 for 0.25 s: a press at 0.2 s is refused, and at 0.3 s it is open
    // again.
    h.Advance(0.2);
    EXPECT_FALSE(gate->canInput(0.25f, true));
    h.Advance(0.1);
    EXPECT_TRUE(InputManager::IsTouchAvailable());
    EXPECT_TRUE(PointerInput::IsEnabled());
    EXPECT_TRUE(gate->canInput(0.25f, false));
    EXPECT_TRUE(gate->canInput(0.25f, false)) << "asking without closing leaves it open";
}

TEST(InputManagerTest, ALaterCloseCountsFromItselfExtendingOrShortening) {
    Engine::Harness h;
    InputManager* gate = InputManager::Instance();
    gate->DisableTouchForDelay(1.0f);
    h.Advance(0.2);
    // Had this refused call restarted the timer, the gate would open at 0.45 s. The check at 0.9 s
    // shows it still shut, and at 1.05 s the first call's second is over.
    EXPECT_FALSE(gate->canInput(0.25f, true)) << "a closed gate does not re-close itself";
    h.Advance(0.7);
    EXPECT_FALSE(InputManager::IsTouchAvailable()) << "still within the first call's second";
    h.Advance(0.15);
    EXPECT_TRUE(InputManager::IsTouchAvailable()) << "open 1.0 s after the first call";

    gate->DisableTouchForDelay(1.0f);
    h.Advance(0.1);
    // The second call replaces the first timer: it opens the gate at 0.1 + 0.1 = 0.2 s, not at 1.0
    // s, so the check at 0.25 s finds it open.
    gate->DisableTouchForDelay(0.1f);
    h.Advance(0.15);
    EXPECT_TRUE(InputManager::IsTouchAvailable()) << "the later, shorter call decides";
}

TEST(InputManagerTest, AnExplicitCloseIsNotUndoneByAnEarlierReopening) {
    Engine::Harness h;
    InputManager* gate = InputManager::Instance();
    ASSERT_TRUE(gate->canInput(0.25f, true));
    // The timed closing above would reopen at 0.25 s. DisableTouch must outlast that, so a full
    // second is allowed to pass.
    gate->DisableTouch();
    h.Advance(1.0);
    EXPECT_FALSE(InputManager::IsTouchAvailable());
    gate->EnableTouch();
    EXPECT_TRUE(InputManager::IsTouchAvailable());
    EXPECT_TRUE(PointerInput::IsEnabled());
}

TEST(InputManagerTest, TwoButtonsPressedWithinAQuarterSecondActOnce) {
    UiFixture ui;
    int acted = 0;
    const auto gated = [&acted] {
        if (InputManager::Instance()->canInput(0.25f, true))
            ++acted;
    };
    Engine::SceneObject* a = ui.Box("A", nullptr, {-200, 0}, {150, 100});
    Engine::SceneObject* b = ui.Box("B", nullptr, {200, 0}, {150, 100});
    a->AddComponent<Engine::Button>()->OnClick().Attach(gated);
    b->AddComponent<Engine::Button>()->OnClick().Attach(gated);
    ui.harness.Step();
    // Press and release go in before a single step, so one frame sees a whole click. Positions are
    // given in world units and converted to screen ones.
    const auto tap = [&](Engine::Vector2 world) {
        PointerInput::Press(UiFixture::Screen(world));
        PointerInput::Release(UiFixture::Screen(world));
        ui.harness.Step();
    };
    tap({-200, 0});
    ui.harness.Advance(0.1);
    tap({200, 0});
    EXPECT_EQ(acted, 1);
    ui.harness.Advance(0.3);
    tap({200, 0});
    EXPECT_EQ(acted, 2);
}

}  // namespace
