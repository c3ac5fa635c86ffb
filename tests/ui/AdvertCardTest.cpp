#include <gtest/gtest.h>

#include "app/AdvertsScene.h"
#include "localization/LocalizationManager.h"
#include "platform/Assets.h"
#include "platform/Canvas.h"
#include "platform/Harness.h"
#include "platform/Pointer.h"
#include "ui/AdvertCard.h"

namespace {

using Tessera::AdvertCard;

class AdvertCardTest : public ::testing::Test {
protected:
    Engine::Harness h;
    AdvertCard* card = nullptr;
    int watched = 0;
    int closed = 0;

    // Order matters: the canvas must exist before Build fills it, and Build must run before Find
    // can reach Canvas/Adverts. The closing step gives the new components one frame before a test
    // uses them.
    AdvertCardTest() {
        Engine::Assets::SetRoot(QUADRIX_SOURCE_DIR "/assets");
        Engine::SceneObject* canvas = h.GetScene().CreateObject("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        Tessera::AdvertsScene::Build(canvas);
        Tessera::LocalizationManager::Instance()->Initialize();
        card = h.Find("Canvas/Adverts")->GetComponent<AdvertCard>();
        h.Step();
    }

    // The advert runs 2 s and may be closed after 1 s, and its id of 7 is what Withdraw has to
    // match. The callbacks capture this, so they must not outlive the fixture. Taking back()
    // requires at least one entry in the card list.
    Engine::AdPresentation Advert(Engine::AdPresentation::Format format) {
        Engine::AdPresentation p;
        p.id = 7;
        p.format = format;
        p.creative = card->cards.cards.back().creative;
        p.seconds = 2.0f;
        p.closableAfterSeconds = 1.0f;
        p.watched = [this] { ++watched; };
        p.closed = [this] { ++closed; };
        return p;
    }
    // The press must come before the step that reads it; EndFrame then closes that input frame.
    void Back() {
        Engine::PointerInput::PressBack();
        h.Step();
        Engine::PointerInput::EndFrame();
    }
    bool Up() const { return h.Find("Canvas/Adverts/AdvertCard")->ActiveInHierarchy(); }
};

// A rewarded video: neither the close button nor the back key ends it before its end; at the
// end it reports the watch once, and then either closes it.
TEST_F(AdvertCardTest, ARewardedVideoClosesOnlyOnceWatchedToItsEnd) {
    card->Present(Advert(Engine::AdPresentation::Format::RewardedVideo));
    ASSERT_TRUE(Up());
    EXPECT_EQ(AdvertCard::Showing(), card);
    EXPECT_EQ(card->Dump(), (nlohmann::ordered_json{
                                {"kind", "rewarded"}, {"secondsLeft", 2}, {"canClose", false}}));
    EXPECT_FALSE(card->btnClose->Interactable());
    EXPECT_TRUE(card->txtNote->Owner()->ActiveSelf()) << "asks to watch to the end";
    card->OnClosePressed();
    Back();
    EXPECT_TRUE(Up());
    h.Advance(2.1);
    EXPECT_EQ(watched, 1);
    EXPECT_FALSE(card->txtNote->Owner()->ActiveSelf()) << "the reward is earned: no more asking";
    EXPECT_TRUE(card->Dump()["canClose"].get<bool>());
    EXPECT_TRUE(card->btnClose->Interactable());
    h.Advance(1.0);
    EXPECT_EQ(watched, 1) << "reported once";
    EXPECT_EQ(closed, 0);
    Back();
    EXPECT_FALSE(Up());
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(card->Dump().is_null());
    EXPECT_EQ(AdvertCard::Showing(), nullptr);
}

TEST_F(AdvertCardTest, AnInterstitialClosesAfterItsDelayWithoutAWatchReport) {
    card->Present(Advert(Engine::AdPresentation::Format::Interstitial));
    EXPECT_EQ(card->Dump()["kind"], "interstitial");
    // The delay is 1.0 s, so the card is still locked at 0.5 s and can be closed at 1.1 s, well
    // before the advert's 2 s are over.
    h.Advance(0.5);
    EXPECT_FALSE(card->CanClose());
    h.Advance(0.6);
    ASSERT_TRUE(card->CanClose());
    h.Advance(0.3);  // the input gate of an earlier press has reopened
    card->OnClosePressed();
    EXPECT_FALSE(Up());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(watched, 0);
}

TEST_F(AdvertCardTest, ABannerStaysInItsStripUntilWithdrawn) {
    Engine::SceneObject* strip = h.Find("Canvas/Adverts/Banner");
    card->Present(Advert(Engine::AdPresentation::Format::Banner));
    EXPECT_TRUE(strip->ActiveSelf());
    EXPECT_FALSE(Up()) << "a banner is no full-screen card";
    EXPECT_TRUE(card->Dump().is_null());
    // An id that is not on show leaves the strip alone.
    card->Withdraw(8);
    EXPECT_TRUE(strip->ActiveSelf());
    card->Withdraw(7);
    EXPECT_FALSE(strip->ActiveSelf());
}

}  // namespace
