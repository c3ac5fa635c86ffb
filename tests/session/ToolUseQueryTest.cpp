#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/Block.h"
#include "platform/Assets.h"
#include "session/ToolButtonLook.h"
#include "theme/ThemeManager.h"

#include "ads/AdManager.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/UIGroup.h"
#include "session/GameOver.h"
#include "session/RotationShapeBtnScript.h"
#include "session/ScoreManager.h"
#include "session/WholeSceneFixture.h"
#include "ui/HomeScreen.h"

namespace Tessera::Testing {
namespace {

// Ends in a slash so that a child's name can be appended. It is a plain pointer, so each use wraps
// it in std::string before the +.
constexpr const char* kDialog = "Canvas/SafeArea/ToolUseQuery/Panel/";

class ToolUseQueryTest : public WholeSceneFixture {
protected:
    // Lets the gate reopen between presses.
    void Settle() { h.Advance(0.3); }
};

TEST_F(ToolUseQueryTest, GemsPayTheRotateToolWhichAppliesAfterTheDelay) {
    Open(Price() + 5);
    Engine::Preferences().SetInt("timeTip", 1);  // no tip holds the clock
    Play(GameMode::Timed);
    ui->onRotationButtonPressed();
    Settle();
    ASSERT_TRUE(Shown(c->toolUseQuery));
    EXPECT_EQ(c->Peek(), "ToolUseQuery");
    EXPECT_EQ(Text(std::string(kDialog) + "Title"), "Rotate pieces");
    EXPECT_EQ(Text(std::string(kDialog) + "Content"),
              "Turn your pieces with a tap until the next refill. Uses left: 3");
    EXPECT_EQ(Text(std::string(kDialog) + "BtnUseWithGems/txtRescueGemAmount"),
              std::to_string(Price()));
    // Adverts are off in the shipped settings: the advert button is dimmed and dead.
    Engine::Button* ads = Dialog().BtnRescueWithAds.Get();
    EXPECT_FALSE(ads->Interactable());
    EXPECT_FLOAT_EQ(ads->GetComponent<Engine::UIGroup>()->Alpha(),
                    ToolUseQueryScript::kDimmedOpacity);
    // The countdown stands still while the dialog shows.
    const int left = ui->GetRemainingTimer();
    h.Advance(0.5);

    Dialog().OnContinueWithGemsButtonPressed();
    EXPECT_EQ(Gems(), 5);
    Dialog().OnContinueWithGemsButtonPressed();
    h.Advance(ToolUseQueryScript::kApplyDelay - 0.1);
    EXPECT_EQ(Gems(), 5) << "a second press pays nothing";
    EXPECT_FALSE(ui->AllowRotaionInGame());
    EXPECT_EQ(ui->GetRemainingTimer(), left);
    h.Advance(0.2);
    EXPECT_TRUE(ui->AllowRotaionInGame());
    EXPECT_EQ(ui->rotaionShapeRemainTime(), 2);
    EXPECT_TRUE(Tray().allRotaionGameObject[0]->ActiveSelf());
    h.Advance(UIController::kCloseSeconds + 0.05);
    EXPECT_FALSE(Shown(c->toolUseQuery));
    EXPECT_TRUE(c->IsGamePlay());
    h.Advance(1.05);
    EXPECT_EQ(ui->GetRemainingTimer(), left - 1) << "the countdown runs again";
}

// New pieces bought in a dialog opened between the last drop and its fit check: the end that
// the check found waits for the dialog, and the new pieces that fit call it off.
TEST_F(ToolUseQueryTest, NewPiecesBoughtJustBeforeTheEndCallItOff) {
    // The exchange deals the first kind of the catalogue: a dot, which fits any free cell.
    auto& kinds = settings->standardBlockShapesInfo;
    std::stable_partition(kinds.begin(), kinds.end(),
                          [](const BlockShapeInfo& k) { return k.blockShape.name == "Dot"; });
    Open(Price());
    Play(GameMode::Classic);
    DropTheLastFittingPiece();
    h.Advance(0.3);
    ui->onChangeSingleShapeButtonPressed();
    h.Advance(0.5);
    ASSERT_TRUE(ui->IsEnding()) << "the fit check found no room under the dialog";
    Dialog().OnContinueWithGemsButtonPressed();
    h.Advance(ToolUseQueryScript::kApplyDelay + UIController::kCloseSeconds + 0.1);
    EXPECT_EQ(Gems(), 0);
    EXPECT_FALSE(ui->IsEnding());
    h.Advance(GamePlayUI::kGameOverMessageSeconds + 0.5);
    EXPECT_EQ(c->ScreenStack(), std::vector<std::string>{"GamePlay"});
    EXPECT_EQ(ui->chageShapeRemainTime(), GamePlayUI::TOOL_TIMES - 1);
}

TEST_F(ToolUseQueryTest, TooFewGemsOpenTheShopOverTheOpenDialogAndClosingChargesNothing) {
    // Five gems short, so the press must lead to the shop and leave the balance alone.
    Open(Price() - 5);
    Play(GameMode::Classic);
    ui->onChangeSingleShapeButtonPressed();
    Settle();
    EXPECT_EQ(Text(std::string(kDialog) + "Content"),
              "Swap the pieces in your tray for new ones. Uses left: 3");
    Dialog().OnContinueWithGemsButtonPressed();
    Settle();
    EXPECT_TRUE(Shown(c->shopScreen));
    EXPECT_EQ(c->Peek(), "Shop");
    EXPECT_TRUE(Shown(c->toolUseQuery));
    // The flag stays set while the shop lies over the dialog, and closing the dialog clears it.
    EXPECT_TRUE(Dialog().attemptedUseToolWithGems);
    EXPECT_EQ(Gems(), Price() - 5);

    // The name on top of the stack is the shop's here, so the back step is aimed at the shop and
    // the dialog is then closed by its own button.
    c->ProcessBackButton(c->Peek());
    h.Advance(0.5);
    Dialog().OnCloseButtonPressed();
    h.Advance(0.5);
    EXPECT_FALSE(Shown(c->toolUseQuery));
    EXPECT_FALSE(Dialog().attemptedUseToolWithGems);
    EXPECT_EQ(Gems(), Price() - 5);
    EXPECT_EQ(ui->chageShapeRemainTime(), 3);
    // Gives a use left pending by the earlier press time to show itself; it would lower the count
    // from 3.
    h.Advance(2.0);
    EXPECT_EQ(ui->chageShapeRemainTime(), 3);
}

TEST_F(ToolUseQueryTest, OnlyARewardUnderTheDialogsOwnTagPaysAndOnlyWhileItShows) {
    // With no gems at all, a use can only come from a reward.
    Open(0);
    Play(GameMode::Classic);
    ui->onChangeSingleShapeButtonPressed();
    Settle();
    // Neither of these two tags belongs to the dialog for changing pieces, so half a second later
    // it must still be open with its 3 uses.
    AdManager::OnRewardedAdRewardedEvent.Raise("RescueGame");
    AdManager::OnRewardedAdRewardedEvent.Raise("rotateShape");
    h.Advance(0.5);
    EXPECT_TRUE(Shown(c->toolUseQuery));
    EXPECT_EQ(ui->chageShapeRemainTime(), 3);

    // The use is taken within the Raise call, before the clock moves, whereas a gem payment waits
    // for kApplyDelay.
    AdManager::OnRewardedAdRewardedEvent.Raise("changeShape");
    EXPECT_EQ(ui->chageShapeRemainTime(), 2);
    EXPECT_EQ(Text("Canvas/SafeArea/GamePlay/ChangeShapeButton/txtRemainTime"), "2");
    h.Advance(0.5);
    EXPECT_FALSE(Shown(c->toolUseQuery));
    AdManager::OnRewardedAdRewardedEvent.Raise("changeShape");
    EXPECT_EQ(ui->chageShapeRemainTime(), 2) << "the closed dialog no longer listens";
}

TEST_F(ToolUseQueryTest, TheLastRotateCreditLeavesZeroAndTheButtonDoesNothingMore) {
    Open(0);
    Play(GameMode::Classic);
    ui->setRotaionShapeRemainTime(1);
    ui->onRotationButtonPressed();
    Settle();
    AdManager::OnRewardedAdRewardedEvent.Raise("rotateShape");
    h.Advance(0.5);
    EXPECT_EQ(ui->rotaionShapeRemainTime(), 0);
    EXPECT_EQ(Text("Canvas/SafeArea/GamePlay/RotateShapeButton/txtRemainTime"), "0");
    // While rotation is on, and after the refill turned it off with no credit left.
    ui->onRotationButtonPressed();
    EXPECT_FALSE(Shown(c->toolUseQuery));
    // Without this reset the next press would only repeat the case above, since rotation would
    // still be on.
    ui->resetRotationState();
    ui->onRotationButtonPressed();
    EXPECT_FALSE(Shown(c->toolUseQuery));
    EXPECT_EQ(ui->rotaionShapeRemainTime(), 0);
}

TEST_F(ToolUseQueryTest, RotateButtonShowsTheMarkerOrTheNumberOnItsCircleColour) {
    Open();
    RotationShapeBtnScript& button = *ui->rotationShapeBtnScript;
    // As designed the circle takes two fixed colours; as shipped, two of the theme's.
    ToolButtonLook design;
    design.unlimitedCircleColor = {0.1f, 0.8f, 0.2f, 1};
    design.countedCircleColor = {0.9f, 0.5f, 0.1f, 1};
    ToolButtonLook themed = design;
    themed.unlimitedCircleColorTag = "ButtonPrimary";
    themed.countedCircleColorTag = "ButtonSecondary";
    const ThemeManager* theme = ThemeManager::Instance();
    struct Case {
        int remain;
        bool marker;
    };
    const Case cases[] = {{10000, true}, {101, true}, {100, false}, {3, false}};
    for (const ToolButtonLook& look : {themed, design, themed}) {
        button.look = look;
        for (const Case& k : cases) {
            button.setRemainTime(k.remain);
            EXPECT_EQ(button.infinateTimeTxt->ActiveSelf(), k.marker) << k.remain;
            EXPECT_EQ(button.remeainTimeTxt->Owner()->ActiveSelf(), !k.marker) << k.remain;
            if (!k.marker) {
                EXPECT_EQ(button.remeainTimeTxt->GetText(), std::to_string(k.remain));
            }
            const std::string& tag =
                k.marker ? look.unlimitedCircleColorTag : look.countedCircleColorTag;
            const Engine::Color want = !tag.empty() ? theme->GetThemeColorWithTag(tag)
                                       : k.marker   ? look.unlimitedCircleColor
                                                    : look.countedCircleColor;
            const Engine::Color got = button.cirleImg->GetColor();
            EXPECT_NEAR(got.r, want.r, 1e-4) << k.remain << " " << tag;
            EXPECT_NEAR(got.g, want.g, 1e-4) << k.remain << " " << tag;
            EXPECT_NEAR(got.b, want.b, 1e-4) << k.remain << " " << tag;
        }
    }
}

TEST_F(ToolUseQueryTest, AdvanceFromHomeWithoutAStoredGameStartsOnlyOncePaid) {
    Open(Price() + 5);
    c->homeScreen->GetComponent<HomeScreen>()->OnAdvanceModeButtonPressed();
    Settle();
    ASSERT_TRUE(Shown(c->toolUseQuery));
    EXPECT_EQ(Text(std::string(kDialog) + "Title"), "Advanced mode");
    EXPECT_EQ(Dialog().toolVideoTag, "advanceMode");
    Dialog().OnContinueWithGemsButtonPressed();
    EXPECT_EQ(Gems(), 5);
    h.Advance(ToolUseQueryScript::kApplyDelay - 0.1);
    EXPECT_FALSE(c->IsGamePlay());
    h.Advance(0.5);
    EXPECT_TRUE(c->IsGamePlay());
    EXPECT_EQ(ui->currentGameMode, GameMode::Advance);
    EXPECT_EQ(c->ScreenStack(), (std::vector<std::string>{"GamePlay"}));
}

TEST_F(ToolUseQueryTest, AdvanceFromHomeWithAStoredGameContinuesItFree) {
    Open(Price() + 5);
    // A game of the mode started once, played a piece and left for home is stored.
    Play(GameMode::Advance);
    Deal(0, "Dot");
    ASSERT_TRUE(GameDriver::Drop(0, 0, 0));
    h.Advance(1.2);
    const int score = ui->scoreManager->Score;
    c->OpenHomeScreenFromPauseGame();
    h.Advance(0.5);
    ASSERT_TRUE(Engine::Preferences().HasKey("gameProgress_Advance"));
    EXPECT_NE(Text("Canvas/SafeArea/HomeScreen/AdvanceMode/Progress").find(std::to_string(score)),
              std::string::npos);

    c->homeScreen->GetComponent<HomeScreen>()->OnAdvanceModeButtonPressed();
    Settle();
    EXPECT_FALSE(Shown(c->toolUseQuery));
    EXPECT_TRUE(c->IsGamePlay());
    EXPECT_EQ(ui->currentGameMode, GameMode::Advance);
    EXPECT_EQ(ui->scoreManager->Score, score);
    EXPECT_EQ(Gems(), Price() + 5);
}

TEST_F(ToolUseQueryTest, ReplayOfAnAdvanceGameIsPaidInTheDialog) {
    Open(Price() + 5);
    Play(GameMode::Advance);
    // Ends the game directly, without filling the board first.
    ui->OnGameOver();
    h.Advance(0.5);
    ASSERT_TRUE(Shown(c->gameOverScreen));
    c->gameOverScreen->GetComponent<GameOver>()->OnReplayButtonPressed();
    Settle();
    ASSERT_TRUE(Shown(c->toolUseQuery));
    // A replay has a tag of its own, different from the advanceMode tag of a start from the home
    // screen.
    EXPECT_EQ(Dialog().toolVideoTag, "ADVANCE_MODE_RESTART");
    Dialog().OnContinueWithGemsButtonPressed();
    EXPECT_EQ(Gems(), 5);
    // The two delays run one after the other, first the dialog's and then the replay's, with 0.4 s
    // to spare for the screens to close.
    h.Advance(ToolUseQueryScript::kApplyDelay + GameOver::kReplayDelay + 0.4);
    EXPECT_FALSE(Shown(c->toolUseQuery));
    EXPECT_FALSE(Shown(c->gameOverScreen));
    EXPECT_TRUE(c->IsGamePlay());
    EXPECT_EQ(ui->currentGameMode, GameMode::Advance);
}

}  // namespace
}  // namespace Tessera::Testing
