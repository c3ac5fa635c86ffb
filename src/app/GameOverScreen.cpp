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

namespace Tessera {

using Engine::SceneObject;

Engine::SceneObject* GameOverScreen::Build(Engine::Scene& scene, Engine::SceneObject* parent) {
    SceneObject* root = scene.CreateObject("GameOver", parent);
    root->SetActive(false);
    root->AddComponent<Engine::UIRect>()->Stretch();
    root->AddComponent<Engine::Image>()->SetSprite("Dimmer");

    SceneObject* panel = LayoutKit::Rect(scene, "Panel", root, {0, 40}, {900, 1300});
    panel->AddComponent<Engine::Image>()->SetSprite("Panel");
    Engine::Text* title =
        LayoutKit::Label(scene, "txtGameOveTitle", panel, {0, 540}, {840, 120}, 64, "");
    title->SetBold(true);
    LayoutKit::Label(scene, "ScoreCaption", panel, {0, 400}, {600, 70}, 44, "Score", "txtScore");
    Engine::Text* score =
        LayoutKit::Label(scene, "txtScore", panel, {0, 300}, {800, 130}, 110, "0");
    score->SetBold(true);
    LayoutKit::Label(scene, "BestCaption", panel, {-200, 160}, {360, 60}, 40, "Best",
                     "txtBestScore");
    Engine::Text* best =
        LayoutKit::Label(scene, "txtBestScore", panel, {-200, 90}, {360, 80}, 56, "0");
    LayoutKit::Label(scene, "TotalCaption", panel, {200, 160}, {360, 60}, 40, "Total",
                     "txtTotalScore");
    Engine::Text* total =
        LayoutKit::Label(scene, "txtTotalScore", panel, {200, 90}, {360, 80}, 56, "0");

    SceneObject* rewardPanel = LayoutKit::Rect(scene, "rewardPanel", panel, {0, -110}, {600, 160});
    rewardPanel->AddComponent<Engine::Image>()->SetSprite("RewardPanel");
    rewardPanel->GetComponent<Engine::Image>()->SetPointerTarget(false);
    LayoutKit::Label(scene, "RewardCaption", rewardPanel, {-150, 0}, {260, 80}, 44, "Reward",
                     "txtReward");
    Engine::Image* gem =
        LayoutKit::Picture(scene, "gemImage", rewardPanel, {60, 0}, {90, 90}, "Gem");
    Engine::Text* reward =
        LayoutKit::Label(scene, "txtReward", rewardPanel, {190, 0}, {160, 90}, 60, "0");
    reward->SetBold(true);
    // The pay-out effect: shown when the reward is paid, it sends gems to the counter.
    SceneObject* payout = LayoutKit::Rect(scene, "rewardAnimation", rewardPanel, {60, 0}, {90, 90});
    payout->SetActive(false);
    payout->AddComponent<GemsRewardAnimationPlacer>();

    SceneObject* confetti =
        LayoutKit::Rect(scene, "highScoreParticle", panel, {0, 300}, {900, 400});
    confetti->SetActive(false);
    confetti->AddComponent<Engine::ParticleEffect>();
    LayoutKit::Label(scene, "txtNewBest", confetti, {0, -90}, {800, 70}, 44, "New best score!",
                     "txtNewBest");

    auto* gameOver = root->AddComponent<GameOver>();
    LayoutKit::TextButton(scene, "BtnReplay", panel, {0, -330}, {620, 150}, "ButtonGreen",
                          "txtReplay", [gameOver] { gameOver->OnReplayButtonPressed(); });
    LayoutKit::TextButton(scene, "BtnHome", panel, {0, -500}, {500, 120}, "ButtonGrey", "txtHome",
                          [gameOver] { gameOver->OnHomeButtonPressed(); });

    gameOver->txtGameOveTitle = title;
    gameOver->txtScore = score;
    gameOver->txtBestScore = best;
    gameOver->txtTotalScore = total;
    gameOver->rewardPanel = rewardPanel;
    gameOver->txtReward = reward;
    gameOver->gemImage = gem->Owner();
    gameOver->rewardAnimation = payout;
    gameOver->highScoreParticle = confetti;
    return root;
}

}  // namespace Tessera
