#include "app/GameScreen.h"

#include "app/LayoutKit.h"
#include "app/ScoreBarLayout.h"

#include <string>
#include <tuple>

#include "board/BlockShapePlacementChecker.h"
#include "board/BlockShapesController.h"
#include "board/BoardGenerator.h"
#include "board/Bomb.h"
#include "board/GamePlay.h"
#include "board/ShapeContainer.h"
#include "localization/LocalizationManager.h"
#include "platform/Animator.h"
#include "platform/Assets.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/SceneObject.h"
#include "platform/Templates.h"
#include "platform/Text.h"
#include "platform/UIRect.h"
#include "session/ChangeShapeBtnScript.h"
#include "session/GamePlayUI.h"
#include "session/GameProgressTracker.h"
#include "session/HintSettings.h"
#include "session/HintTool.h"
#include "session/InGameMessage.h"
#include "session/RotationShapeBtnScript.h"
#include "session/ScoreAnimator.h"
#include "session/ScoreManager.h"
#include "session/ScoreModeProgresssBar.h"
#include "session/SealedMove.h"
#include "session/TimeModeProgresssBar.h"
#include "session/ToolButtonLook.h"
#include "session/ToolPriceTag.h"
#include "shell/DragHandMotion.h"
#include "theme/ImageColorTag.h"
#include "theme/ThemeManager.h"

namespace Tessera {

using Engine::SceneObject;
using Engine::Vector2;

namespace {
// The hint button's place in the tool row, and how far left of it its price tag sits.
constexpr float kHintX = 80.0f;
constexpr float kHintTagGap = 160.0f;
}  // namespace

SceneObject* GameScreen::Build(Engine::Scene& scene, SceneObject* parent) {
    if (parent == nullptr) {
        parent = scene.CreateObject("Canvas");
        parent->AddComponent<Engine::UIRect>();
        parent->AddComponent<Engine::Canvas>();
    }
    SceneObject* root = scene.CreateObject("GamePlay", parent);
    root->AddComponent<Engine::UIRect>()->Stretch();

    // Top bar: best score, score, pause; a seven-digit score keeps clear of the gifts below.
    LayoutKit::Picture(root, "BestScoreIcon", {-150, 905}, {64, 64}, "IconCrown");
    Engine::Text* best =
        LayoutKit::Label(root, "txtBestScore", "", {0, 905}, {220, 70}, 44, "BestScoreText");
    Engine::Text* score =
        LayoutKit::Label(root, "txtScore", "", {0, 834}, {360, 100}, 80, "ScoreText");
    best->SetText("0");
    score->SetText("0");
    score->SetBold(true);
    // The streak's count, left of the score under the pause button, clear of the gifts; shown
    // while a streak runs.
    Engine::Text* streakCounter =
        LayoutKit::Label(root, "txtStreakCounter", "", {-300, 790}, {240, 50}, 36, "BestScoreText");
    streakCounter->SetBold(true);
    streakCounter->Owner()->SetActive(false);
    // The "new best" moment pops once, under the score between the gifts, when the score passes
    // the best; its clip plays on the text within a holder that keeps the place.
    SceneObject* newBestHolder = LayoutKit::Rect(root, "NewBest", {200, 745}, {300, 48});
    Engine::Text* newBest =
        LayoutKit::Label(newBestHolder, "txtNewBest", "", {0, 0}, {300, 48}, 32, "BestScoreText");
    newBest->SetBold(true);
    auto* newBestAnim = newBest->Owner()->AddComponent<Engine::Animator>();
    ScoreAnimator::AddNewBestClips(*newBestAnim);
    Engine::Button* pause =
        LayoutKit::Picture(root, "PauseButton", {-440, 900}, {110, 110}, "IconPause", true)
            ->Owner()
            ->AddComponent<Engine::Button>();

    // The bars of the timed mode and of the score target (their behaviour comes with them).
    SceneObject* timeBar = LayoutKit::Rect(root, "TimeModeProgresssBar", {-75, 618}, {750, 24});
    timeBar->AddComponent<Engine::Image>()->SetSprite("BarBack");
    Engine::Image* timerFill =
        LayoutKit::Picture(timeBar, "imgTimerBar", {0, 0}, {750, 24}, "BarFill");
    timerFill->SetFilled(true);
    auto* countdown = timeBar->AddComponent<TimeModeProgresssBar>();
    countdown->imgTimerBar = timerFill;
    // The seconds sit at the bar's right end, on the screen's own background.
    countdown->txtRemainingSeconds =
        LayoutKit::Label(timeBar, "txtRemainingSeconds", "", {500, 0}, {84, 48}, 46);
    countdown->txtRemainingSeconds->SetBold(true);
    timeBar->SetActive(false);
    SceneObject* scoreBar = LayoutKit::Rect(root, "ScoreModeProgresssBar", {0, 660}, {900, 36});
    scoreBar->AddComponent<Engine::Image>()->SetSprite("BarBack");
    LayoutKit::Picture(scoreBar, "imgScoreBar", {0, 0}, {900, 36}, "BarFill")->SetFilled(true);
    ScoreBarLayout::Build(scoreBar);
    scoreBar->SetActive(false);

    // The board, with the fit checker beside the cells in the same space.
    SceneObject* board = LayoutKit::Rect(root, "Board", {0, 85}, {880, 880});
    board->AddComponent<Engine::Image>()->SetSprite("BoardFrame");
    board->AddComponent<ImageColorTag>("BoardBG");
    board->GetComponent<Engine::Image>()->SetPointerTarget(false);
    SceneObject* blockRoot = LayoutKit::Rect(board, "BlockRoot", {0, 0}, {880, 880});
    auto* generator = board->AddComponent<BoardGenerator>();
    generator->blockRoot = blockRoot;
    SceneObject* checkerObj = LayoutKit::Rect(board, "PlacementChecker", {0, 0}, {880, 880});
    auto* checker = checkerObj->AddComponent<BlockShapePlacementChecker>();
    // The hint's ghost blocks, over the cells in their space.
    SceneObject* ghostRoot = LayoutKit::Rect(board, "HintGhost", {0, 0}, {880, 880});
    auto* gamePlay = board->AddComponent<GamePlay>();
    gamePlay->boardGenerator = generator;
    Engine::Templates::Register(gamePlay->bombTemplate, &Bomb::Build);

    // The floating points, in the board's space so that line positions match the cells; the
    // board is dark in every theme, so they have a colour of their own.
    SceneObject* points = LayoutKit::Rect(board, "ScoreAnimator", {0, 0}, {400, 160});
    auto* animator = points->AddComponent<ScoreAnimator>();
    Engine::Text* single =
        LayoutKit::Label(points, "txtAnimatingScore", "", {0, 0}, {400, 120}, 72, "PointsText");
    Engine::Text* combo = LayoutKit::Label(points, "txtComboAnimatingScore", "", {0, 0}, {400, 160},
                                           96, "PointsText");
    combo->SetBold(true);
    auto* singleAnim = single->Owner()->AddComponent<Engine::Animator>();
    auto* comboAnim = combo->Owner()->AddComponent<Engine::Animator>();
    ScoreAnimator::AddClips(*singleAnim, *comboAnim);
    animator->txtAnimatingScore = single;
    animator->scoereAnim = singleAnim;
    animator->txtComboAnimatingScore = combo;
    animator->comboAnim = comboAnim;
    // The streak's callout rises over the half of the board away from the clear's points.
    SceneObject* calloutHolder = LayoutKit::Rect(board, "Callout", {0, 230}, {860, 150});
    Engine::Text* callout =
        LayoutKit::Label(calloutHolder, "txtCallout", "", {0, 0}, {860, 150}, 100, "PointsText");
    callout->SetBold(true);
    auto* calloutAnim = callout->Owner()->AddComponent<Engine::Animator>();
    ScoreAnimator::AddCalloutClips(*calloutAnim);
    animator->txtCallout = callout;
    animator->calloutDistance = 230.0f;
    animator->calloutAnim = calloutAnim;

    // The tray.
    SceneObject* trayObj = LayoutKit::Rect(root, "Tray", {0, -610}, {1020, 340});
    auto* tray = trayObj->AddComponent<BlockShapesController>();
    tray->blockShapePlacementChecker = checker;
    for (int i = 0; i < kContainerCount; ++i) {
        const float x = -340.0f + 340.0f * static_cast<float>(i);
        SceneObject* slot =
            LayoutKit::Rect(trayObj, "ShapeContainer" + std::to_string(i), {x, 0}, {330, 330});
        auto* container = slot->AddComponent<ShapeContainer>();
        tray->allShapeContainers.emplace_back(container);
        Engine::Image* marker = LayoutKit::Picture(trayObj, "RotationMarker" + std::to_string(i),
                                                   {x + 130, 130}, {64, 64}, "IconRotate");
        marker->Owner()->SetActive(false);
        tray->allRotaionGameObject.emplace_back(marker->Owner());
    }
    gamePlay->blockShapeController = tray;

    // Tools. With the hint on, its button and price tag sit between the two others, which move
    // apart to make room.
    const HintSettings hintSettings = Engine::Assets::LoadRecord<HintSettings>("HintSettings");
    const float toolX = hintSettings.hintTool ? 290.0f : 160.0f;
    const float tagX = hintSettings.hintTool ? 440.0f : 330.0f;
    Engine::Image* rotate = LayoutKit::Picture(root, "RotateShapeButton", {-toolX, -850},
                                               {120, 120}, "IconRotate", true);
    Engine::Button* rotateButton = rotate->Owner()->AddComponent<Engine::Button>();
    // The white icons would vanish on a light theme's ground.
    for (Engine::SceneObject* icon : {pause->Owner(), rotate->Owner()})
        icon->AddComponent<ImageColorTag>("IconTint");
    auto* rotateScript = rotate->Owner()->AddComponent<RotationShapeBtnScript>();
    rotateScript->cirleImg =
        LayoutKit::Picture(rotate->Owner(), "cirleImg", {48, 48}, {66, 66}, "Circle");
    rotateScript->remeainTimeTxt = LayoutKit::Label(rotate->Owner(), "txtRemainTime", "", {48, 48},
                                                    {60, 50}, 34, "ButtonText");
    rotateScript->remeainTimeTxt->SetText("3");
    Engine::Image* unlimited =
        LayoutKit::Picture(rotate->Owner(), "UnlimitedMarker", {48, 48}, {50, 50}, "IconInfinity");
    unlimited->Owner()->SetActive(false);
    rotateScript->infinateTimeTxt = unlimited->Owner();
    Engine::Image* change = LayoutKit::Picture(root, "ChangeShapeButton", {toolX, -850}, {120, 120},
                                               "IconShuffle", true);
    Engine::Button* changeButton = change->Owner()->AddComponent<Engine::Button>();
    change->Owner()->AddComponent<ImageColorTag>("IconTint");
    auto* changeScript = change->Owner()->AddComponent<ChangeShapeBtnScript>();
    Engine::Assets::LoadRecord<ToolButtonLook>("ToolButtonLook")
        .Tint(*LayoutKit::Picture(change->Owner(), "cirleImg", {48, 48}, {66, 66}, "Circle"),
              false);
    changeScript->remeainTimeTxt = LayoutKit::Label(change->Owner(), "txtRemainTime", "", {48, 48},
                                                    {60, 50}, 34, "ButtonText");
    changeScript->remeainTimeTxt->SetText("3");
    // What a tap on each tool costs, outside the button (the badge counts the purchases left).
    Engine::Image* hint =
        LayoutKit::Picture(root, "HintButton", {kHintX, -850}, {120, 120}, "IconHint", true);
    Engine::Button* hintButton = hint->Owner()->AddComponent<Engine::Button>();
    hint->Owner()->AddComponent<ImageColorTag>("IconTint");
    Engine::Assets::LoadRecord<ToolButtonLook>("ToolButtonLook")
        .Tint(*LayoutKit::Picture(hint->Owner(), "cirleImg", {48, 48}, {66, 66}, "Circle"), false);
    Engine::Text* hintUses =
        LayoutKit::Label(hint->Owner(), "txtRemainTime", "", {48, 48}, {60, 50}, 34, "ButtonText");
    // What a tap on each tool costs, outside the button (the badge counts the purchases left).
    SceneObject* hintTag = nullptr;
    for (auto [tool, x, rotation] :
         {std::tuple{rotate->Owner(), -tagX, true}, std::tuple{change->Owner(), tagX, false},
          std::tuple{hint->Owner(), kHintX - kHintTagGap, false}}) {
        SceneObject* tag =
            LayoutKit::Rect(root, std::string(tool->Name()) + "Price", {x, -850}, {200, 70});
        auto* price = tag->AddComponent<ToolPriceTag>();
        price->rotationTool = rotation;
        price->hintTool = tool == hint->Owner();
        price->gemIcon = LayoutKit::Picture(tag, "Gem", {-60, 0}, {48, 48}, "Gem")->Owner();
        price->txtPrice = LayoutKit::Label(tag, "txtPrice", "", {25, 0}, {120, 60}, 38, "GemText");
        if (price->hintTool)
            hintTag = tag;
        // In the corner the badge leaves free: a play mark on the main button colour.
        Engine::Image* mark =
            LayoutKit::Icon(tool, "VideoMark", {-48, 48}, {56, 56}, "Circle", "ButtonPrimary");
        LayoutKit::Icon(mark->Owner(), "Play", {0, 0}, {40, 40}, "icon_video", "ButtonText");
        mark->Owner()->SetActive(false);
        price->videoMark = mark->Owner();
    }
    // The hint's hand, over the tray and the board.
    Engine::Image* hand =
        LayoutKit::Icon(root, "HintHand", {0, -610}, {150, 150}, "TutorialHand", "TutorialHand");
    hand->Owner()->AddComponent<DragHandMotion>();
    hand->Owner()->SetActive(false);
    auto* hintTool = root->AddComponent<HintTool>();
    hintTool->hintButton = hint->Owner();
    hintTool->remeainTimeTxt = hintUses;
    hintTool->priceTag = hintTag;
    hintTool->ghostRoot = ghostRoot;
    hintTool->hand = hand->Owner();
    hintTool->SetHintSettings(hintSettings);
    root->AddComponent<SealedMove>();

    // The reason banner, over the board.
    SceneObject* banner = LayoutKit::Rect(root, "InGameMessage", {0, 85}, {900, 200});
    auto* message = banner->AddComponent<InGameMessage>();
    SceneObject* view = LayoutKit::Panel(banner, "messageView", {0, 0}, {900, 200}, "PanelBG");
    view->GetComponent<Engine::Image>()->SetPointerTarget(false);
    message->messageView = view;
    message->txtMessageText = LayoutKit::Label(view, "txtMessageText", "", {0, 0}, {860, 160}, 64);
    message->animationCurve = AnimationCurve::Straight({{0, 0}, {0.7f, 1.15f}, {1, 1}});
    view->SetActive(false);

    // The managers, wired to the screen; the theme and the language resolve from the start.
    ThemeManager::Instance();
    LocalizationManager::Instance();
    auto* scoreManager = root->AddComponent<ScoreManager>();
    scoreManager->txtScore = score;
    scoreManager->txtBestScore = best;
    scoreManager->scoreAnimator = animator;
    scoreManager->txtStreakCounter = streakCounter;
    scoreManager->txtNewBest = newBest;
    scoreManager->newBestAnim = newBestAnim;
    scoreManager->scoreModeProgresssBar = scoreBar->GetComponent<ScoreModeProgresssBar>();
    GameProgressTracker::Instance();
    GamePlayUI* ui = root->AddComponent<GamePlayUI>();
    ui->gamePlay = gamePlay;
    ui->scoreManager = scoreManager;
    ui->timeModeProgresssBar = timeBar;
    ui->scoreModeProgresssBar = scoreBar;
    ui->inGameMessage = message;
    ui->rotationShapeBtnScript = rotateScript;
    ui->changeShapeBtnScript = changeScript;
    auto call = LayoutKit::Caller(ui);
    pause->OnClick().Attach(call(&GamePlayUI::OnPauseButtonPressed));
    rotateButton->OnClick().Attach(call(&GamePlayUI::onRotationButtonPressed));
    changeButton->OnClick().Attach(call(&GamePlayUI::onChangeSingleShapeButtonPressed));
    hintButton->OnClick().Attach(LayoutKit::Caller(hintTool)(&HintTool::OnHintButtonPressed));
    return root;
}

}  // namespace Tessera
