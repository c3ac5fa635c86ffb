#include <gtest/gtest.h>

#include "app/EndGameDump.h"
#include "platform/Button.h"
#include "platform/Formats.h"
#include "platform/sdl/StateDump.h"
#include "session/RescueGameFixture.h"

namespace Tessera::Testing {
namespace {

// A Classic game played through the real screens to its end: the board fills, the player
// rescues with gems, the game ends again, and the dump shows the balance, the best score and
// the game-over screen.
class EndOfGameTest : public RescueGameFixture {
protected:
    nlohmann::ordered_json Dump() { return Engine::StateDump::Build(h.GetScene()); }
    static void Press(Engine::SceneObject* buttonObject) {
        ASSERT_NE(buttonObject, nullptr);
        buttonObject->GetComponent<Engine::Button>()->Click();
    }
};

TEST_F(EndOfGameTest, RescueWithGemsThenGameOver) {
    EndGameDump::Register();
    Engine::Preferences().SetInt("bestScore_Classic", 10);
    // One gem per cleared line at the end, whatever the shipped reward.
    settings->giveFixedReward = false;
    settings->rewardPerLineCompleted = 1.0f;
    Start();
    h.Advance(0.2);
    const int before = Gems();
    const int price = RescuePrice();

    EndGame();
    ASSERT_TRUE(RescueShown());
    Press(h.Find("Canvas/RescueGame/Panel/BtnRescueWithGems"));
    h.Advance(RescueGame::kResumeDelay + RescueGame::kTouchBlockAfterRescue + 0.1);
    EXPECT_EQ(Gems(), before - price);
    EXPECT_EQ(Dump()["gems"], before - price);
    ASSERT_FALSE(RescueShown());
    // The rescue cleared the middle lines, scoring them as one combo.
    const int score = ui->scoreManager->Score;
    EXPECT_GT(score, 10);

    EndAgain();
    ASSERT_TRUE(GameOverShown());
    const int finalScore = ui->scoreManager->Score;
    const int lines = ui->totalLinesCompleted;
    h.Advance(GameOver::kRewardDelay + 0.1);

    const auto dump = Dump();
    EXPECT_EQ(dump["bestScore"]["Classic"], finalScore);
    EXPECT_EQ(dump["totalScore"]["Classic"], finalScore);
    EXPECT_EQ(dump["gameOverId"], 1);
    EXPECT_EQ(dump["gems"], before - price + lines);
    EXPECT_EQ(dump["switches"]["sound"], true);
    const auto& texts = dump["texts"];
    EXPECT_EQ(texts["Canvas/GameOver/Panel/txtGameOveTitle"], "No space left!");
    EXPECT_EQ(texts["Canvas/GameOver/Panel/txtScore"], Engine::FormatN0(finalScore));
    EXPECT_EQ(texts["Canvas/GameOver/Panel/txtBestScore"], Engine::FormatN0(finalScore));
    EXPECT_EQ(texts["Canvas/GameOver/Panel/rewardPanel/txtReward"], std::to_string(lines));
    EXPECT_FALSE(texts.contains("Canvas/RescueGame/Panel/txtTitle"));

    // Replay, once the paid gems have flown (touches wait for them): a fresh Classic game,
    // the results kept.
    h.Advance(1.0);
    Press(h.Find("Canvas/GameOver/Panel/BtnReplay"));
    h.Advance(0.5);
    EXPECT_FALSE(GameOverShown());
    EXPECT_EQ(ui->scoreManager->Score, 0);
    EXPECT_EQ(Dump()["bestScore"]["Classic"], finalScore);
}

}  // namespace
}  // namespace Tessera::Testing
