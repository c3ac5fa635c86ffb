#include "tutorial/GamePlayUI.h"

#include "board/Placement.h"
#include "localization/LocalizationExtentions.h"
#include "localization/LocalizedText.h"
#include "platform/PreferenceStore.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "session/GamePlayUI.h"
#include "shell/AudioController.h"
#include "shell/ButtonPress.h"
#include "shell/UIExtentions.h"
#include "tutorial/BlockShapesController.h"
#include "tutorial/BoardGenerator.h"
#include "tutorial/GamePlay.h"
#include "tutorial/TutorialLines.h"
#include "tween/TSTweenExtentions.h"
#include "ui/UIController.h"

namespace Tessera::Tutorial {

namespace {

// Gives null when the line rules are absent or hold another generator type; callers then skip the
// board work.
BoardGenerator* Generator(GamePlay* gamePlay) {
    return gamePlay == nullptr ? nullptr
                               : dynamic_cast<BoardGenerator*>(gamePlay->boardGenerator.Get());
}

BlockShapesController* Tray(GamePlay* gamePlay) {
    return gamePlay == nullptr
               ? nullptr
               : dynamic_cast<BlockShapesController*>(gamePlay->blockShapeController.Get());
}

}  // namespace

GamePlaySettings& GamePlayUI::Settings() {
    // The one record the session controller reads, so the board size written here is what
    // every later reader of the tutorial record sees.
    if (!gamePlaySettings)
        gamePlaySettings = Tessera::GamePlayUI::Instance()->SharedSettings();
    return *gamePlaySettings;
}

const GamePlaySettings& GamePlayUI::GetGamePlaySettings() {
    return Settings();
}

// Zero until StartTutorial has picked the mode settings.
int GamePlayUI::GetBoardSize() const {
    return currentModeSettings == nullptr ? 0 : static_cast<int>(currentModeSettings->boardSize);
}

void GamePlayUI::OnFirstUpdate() {
    StartTutorial(GameMode::Tutorial);
}

void GamePlayUI::ShowStepText(Engine::Text* label, const char* tag) {
    if (label == nullptr)
        return;
    // The tag stays on the label, so the text follows a change of language.
    if (auto* localized = label->GetComponent<LocalizedText>()) {
        localized->txtTag = tag;
        localized->SetEnabled(true);
    }
    LocalizationExtentions::SetTextWithTag(*label, tag);
    // Made transparent first, so the tween fades from 0 to 1 even on a label that was already
    // visible.
    SetTextOpacity(label, 0.0f);
    TSTweenExtentions::SetAlpha(*label, 1.0f, kTextFadeSeconds);
}

void GamePlayUI::SetTextOpacity(Engine::Text* label, float alpha) {
    if (label == nullptr)
        return;
    Engine::Color c = label->GetColor();
    c.a = alpha;
    label->SetColor(c);
}

void GamePlayUI::ClearStepText(Engine::Text* label) {
    if (label == nullptr)
        return;
    // The component is disabled and loses its tag, so it has no old text to bring back on a change
    // of language.
    if (auto* localized = label->GetComponent<LocalizedText>()) {
        localized->SetEnabled(false);
        localized->txtTag.clear();
    }
    label->SetText("");
}

void GamePlayUI::StartTutorial(GameMode gameMode) {
    currentGameMode = gameMode;
    // The one write to a loaded record, and on purpose: the taught board is 5 x 5 whatever the
    // record says, and later readers of the record see 5.
    Settings().tutorialModeSettings.boardSize = kBoardSize;
    currentModeSettings = &Settings().tutorialModeSettings;
    GamePlay* board = gamePlay.Get();
    if (board == nullptr)
        board = GamePlay::Instance();
    if (!board->Owner()->ActiveSelf())
        board->Owner()->SetActive(true);
    if (BoardGenerator* generator = Generator(board)) {
        generator->GenerateBoard();
        generator->UpdateBoardForTutorial(kColumnStep);
    }
    if (BlockShapesController* tray = Tray(board)) {
        tray->tutorialBlockShapes_1 = Settings().tutorialBlockShapes_1;
        tray->tutorialBlockShapes_2 = Settings().tutorialBlockShapes_2;
        tray->PrepareShapeContainer(tutorialStep);
    }
    ShowStepText(txtTutorialText1.Get(), "txtTutorial1");
    if (Engine::SceneObject* frame = boardHighlightImage.Get()) {
        const float f = currentModeSettings->blockSize / kHighlightDesignBlockSize;
        frame->GetTransform().SetLocalScale({f, f, f});
    }
}

void GamePlayUI::ScorePlacement(const Tessera::GamePlay&, const Placement& placed,
                                std::optional<Engine::Vector2>) {
    if (placed.Lines() > 0)
        AudioController::Instance()->PlayLineBreakSound(placed.Lines());
}

void GamePlayUI::OnShapePlaced() {
    OnShapePlacedEvent.Raise();
    Engine::Text* second = txtTutorialText2.Get();
    // Empty text marks the hint as not yet shown, so later placements in the column step do not
    // restart its fade.
    if (tutorialStep == kColumnStep && second != nullptr && second->GetText().empty())
        ShowStepText(second, "txtTutorial2");
}

void GamePlayUI::TutorialStepCompleted() {
    // The step moves first, because the board, the tray and the branches below all work from the
    // new value: 1 to 2 starts the row, 2 to 3 ends the tutorial.
    ++tutorialStep;
    GamePlay* board = gamePlay.Get();
    if (board == nullptr)
        board = GamePlay::Instance();
    if (BoardGenerator* generator = Generator(board))
        generator->UpdateBoardForTutorial(tutorialStep);
    BlockShapesController* tray = Tray(board);
    if (tray != nullptr)
        tray->PrepareShapeContainer(tutorialStep);
    if (tutorialStep == kRowStep) {
        SetTextOpacity(txtTutorialText1.Get(), 0.0f);
        SetTextOpacity(txtTutorialText2.Get(), 0.0f);
        ClearStepText(txtTutorialText2.Get());
        ShowStepText(txtTutorialText1.Get(), "txtTutorial3");
    } else if (tutorialStep == kDoneStep) {
        board->Owner()->SetActive(false);
        if (tray != nullptr)
            tray->Owner()->SetActive(false);
        if (Engine::SceneObject* frame = boardHighlightImage.Get())
            frame->SetActive(false);
        if (Engine::SceneObject* popup = tutorialCompletePopup.Get())
            popup->SetActive(true);
        // Written on reaching the final step, so leaving midway does not set it here.
        Engine::Preferences().SetInt("tutorialShown", 1);
    }
}

void GamePlayUI::ContinueGamePlay() {
    if (!ButtonPress::Accept())
        return;
    UIController* controller = UIController::Instance();
    // The tutorial screen closes on the way: left open it would stay on the screen stack under
    // the game for the rest of the run.
    UIExtentions::Deactivate(Owner());
    controller->LoadGamePlay(controller->cachedSelectedMode);
}

}  // namespace Tessera::Tutorial
