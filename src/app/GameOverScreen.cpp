#include "app/GameOverScreen.h"

#include "app/LayoutKit.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/ParticleEffect.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "platform/UIRect.h"
#include "profile/GemsRewardAnimationPlacer.h"
#include "session/GameOver.h"
#include "session/SealedMoveView.h"
#include "theme/ImageColorTag.h"

namespace Tessera {

using Engine::SceneObject;

namespace {
// The look back's section: below the play lines, as tall as its small board and a margin.
constexpr float kSealedTop = -80.0f;
constexpr float kSealedHeight = 300.0f;
}  // namespace

Engine::SceneObject* GameOverScreen::Build(Engine::Scene& scene, Engine::SceneObject* parent) {
    SceneObject* root = scene.CreateObject("GameOver", parent);
    root->SetActive(false);
    root->AddComponent<Engine::UIRect>()->Stretch();
    LayoutKit::Backdrop(root);

    SceneObject* panel = LayoutKit::PopupPanel(root, {0, 40}, {900, 1300}, "PanelBG");
    Engine::Text* title = LayoutKit::Label(panel, "txtGameOveTitle", "", {0, 540}, {840, 120}, 64);
    title->SetBold(true);
    LayoutKit::Label(panel, "ScoreCaption", "txtScore", {0, 400}, {600, 70}, 44, "BodyText");
    Engine::Text* score =
        LayoutKit::Label(panel, "txtScore", "", {0, 300}, {800, 130}, 110, "ScoreText");
    score->SetBold(true);
    LayoutKit::Label(panel, "BestCaption", "txtBestScore", {-200, 160}, {360, 60}, 40, "BodyText");
    Engine::Text* best =
        LayoutKit::Label(panel, "txtBestScore", "", {-200, 90}, {360, 80}, 56, "BestScoreText");
    LayoutKit::Label(panel, "TotalCaption", "txtTotalScore", {200, 160}, {360, 60}, 40, "BodyText");
    Engine::Text* total =
        LayoutKit::Label(panel, "txtTotalScore", "", {200, 90}, {360, 80}, 56, "ScoreText");

    // The play lines of the game, hidden unless the settings show them.
    const char* playLines[] = {"txtLinesCleared", "txtBestClear", "txtLongestStreak"};
    Engine::Text* played[3] = {};
    for (int i = 0; i < 3; ++i) {
        played[i] = LayoutKit::Label(panel, playLines[i], "", {0, 25.0f - 42.0f * i}, {800, 42}, 32,
                                     "BodyText");
        played[i]->Owner()->SetActive(false);
    }

    SceneObject* rewardPanel =
        LayoutKit::Panel(panel, "rewardPanel", {0, -165}, {600, 160}, "ScreenBG");
    rewardPanel->GetComponent<Engine::Image>()->SetPointerTarget(false);
    LayoutKit::Label(rewardPanel, "RewardCaption", "txtReward", {-150, 0}, {260, 80}, 44,
                     "BodyText");
    Engine::Image* gem = LayoutKit::Picture(rewardPanel, "gemImage", {60, 0}, {90, 90}, "Gem");
    Engine::Text* reward =
        LayoutKit::Label(rewardPanel, "txtReward", "", {190, 0}, {160, 90}, 60, "GemText");
    reward->SetBold(true);
    // The pay-out effect: shown when the reward is paid, it sends gems to the counter.
    SceneObject* payout = LayoutKit::Rect(rewardPanel, "rewardAnimation", {60, 0}, {90, 90});
    payout->SetActive(false);
    payout->AddComponent<GemsRewardAnimationPlacer>();

    SceneObject* confetti = LayoutKit::Rect(panel, "highScoreParticle", {0, 300}, {900, 400});
    confetti->SetActive(false);
    confetti->AddComponent<Engine::ParticleEffect>();
    LayoutKit::Label(confetti, "txtNewBest", "txtNewBest", {0, -90}, {800, 70}, 44,
                     "BestScoreText");

    // The look back at a game the tray sealed, between the play lines and the reward; the
    // panel grows around it while it shows.
    SceneObject* sealed =
        LayoutKit::Rect(panel, "SealedMove", {0, kSealedTop}, {860, kSealedHeight});
    sealed->SetActive(false);
    SceneObject* sealedBoard = LayoutKit::Rect(sealed, "SealedBoard", {-270, 0}, {270, 270});
    auto* sealedFrame = sealedBoard->AddComponent<Engine::Image>();
    sealedFrame->SetSprite("BoardFrame");
    sealedFrame->SetPointerTarget(false);
    sealedBoard->AddComponent<ImageColorTag>("BoardBG");
    Engine::Text* sealedCaption =
        LayoutKit::Label(sealed, "txtSealedMove", "", {140, 0}, {520, 260}, 38, "BodyText");
    auto* sealedView = root->AddComponent<SealedMoveView>();
    sealedView->panel = panel;
    sealedView->panelEdge = root->FindChild("PanelEdge");
    sealedView->section = sealed;
    sealedView->caption = sealedCaption;
    sealedView->boardRect = sealedBoard;
    sealedView->sectionTop = kSealedTop;
    sealedView->sectionHeight = kSealedHeight;

    auto* gameOver = root->AddComponent<GameOver>();
    gameOver->replayButton =
        LayoutKit::ActionButton(panel, "BtnReplay", "txtReplay", {0, -330}, {620, 150}, [gameOver] {
            gameOver->OnReplayButtonPressed();
        })->Owner();
    Engine::Button* share =
        LayoutKit::ActionButton(panel, "BtnShare", "txtDailyShare", {0, -330}, {620, 150},
                                [gameOver] { gameOver->OnShareButtonPressed(); });
    share->Owner()->SetActive(false);
    gameOver->shareButton = share->Owner();
    LayoutKit::ActionButton(
        panel, "BtnHome", "txtHome", {0, -500}, {500, 120},
        [gameOver] { gameOver->OnHomeButtonPressed(); }, "ButtonSecondary");

    gameOver->txtGameOveTitle = title;
    gameOver->txtScore = score;
    gameOver->txtBestScore = best;
    gameOver->txtTotalScore = total;
    gameOver->txtLinesCleared = played[0];
    gameOver->txtBestClear = played[1];
    gameOver->txtLongestStreak = played[2];
    gameOver->rewardPanel = rewardPanel;
    gameOver->txtReward = reward;
    gameOver->gemImage = gem->Owner();
    gameOver->rewardAnimation = payout;
    gameOver->highScoreParticle = confetti;
    return root;
}

}  // namespace Tessera
