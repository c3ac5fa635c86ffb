#include "app/TutorialScreen.h"

#include <string>

#include "app/LayoutKit.h"
#include "localization/LocalizedText.h"
#include "platform/Image.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "platform/UIRect.h"
#include "platform/sdl/AssetChecks.h"
#include "platform/sdl/StateDump.h"
#include "shell/DragHandMotion.h"
#include "tutorial/Block.h"
#include "tutorial/BlockShapePlacementChecker.h"
#include "tutorial/BlockShapesController.h"
#include "tutorial/BoardGenerator.h"
#include "tutorial/GamePlay.h"
#include "tutorial/GamePlayUI.h"
#include "tutorial/ShapeContainer.h"
#include "tutorial/TutorialLines.h"
#include "tutorial/TutorialPieceCheck.h"

namespace Tessera {

using Engine::SceneObject;
using Engine::Vector2;

namespace {

// The frame around the taught line, drawn for cells of the design size and the gap between
// them: four bars, so the cells show through. The tutorial scales it to its real cells.
SceneObject* HighlightFrame(SceneObject* board) {
    // The sizes describe a frame one cell wide and a whole line of kBoardSize cells high. With 5
    // cells the height is 5 * cell + 4 * 6 + 14, that is 5 * cell + 38, and the width is cell +
    // 14.
    constexpr float cell = Tutorial::GamePlayUI::kHighlightDesignBlockSize;
    constexpr float gap = 6.0f;
    constexpr float pad = 7.0f;
    constexpr float bar = 6.0f;
    const float n = static_cast<float>(Tutorial::kBoardSize);
    const float w = cell + 2 * pad;
    const float h = n * cell + (n - 1) * gap + 2 * pad;
    SceneObject* frame = LayoutKit::Rect(board, "BoardHighlight", {0, 0}, {w, h});
    // Each bar's centre is moved in by half its thickness, so its outer edge lies on the frame's
    // edge. A bar of 6 inside a pad of 7 leaves 1 unit free between it and the cells.
    LayoutKit::Icon(frame, "Left", {-(w - bar) / 2, 0}, {bar, h}, "", "TutorialFrame");
    LayoutKit::Icon(frame, "Right", {(w - bar) / 2, 0}, {bar, h}, "", "TutorialFrame");
    LayoutKit::Icon(frame, "Top", {0, (h - bar) / 2}, {w, bar}, "", "TutorialFrame");
    LayoutKit::Icon(frame, "Bottom", {0, -(h - bar) / 2}, {w, bar}, "", "TutorialFrame");
    frame->SetActive(false);
    return frame;
}

Engine::Text* StepText(SceneObject* parent, const std::string& name, Vector2 pos, Vector2 size,
                       float fontSize, const std::string& colorTag) {
    Engine::Text* text = LayoutKit::Label(parent, name, "", pos, size, fontSize, colorTag);
    // Without a tag it stays off until a step gives it one.
    text->Owner()->AddComponent<LocalizedText>();
    return text;
}

// Gives the state dump a JSON null while the tutorial does not exist or is inactive, and otherwise
// an object with the step, texts, enabled cells and visibility flags.
nlohmann::ordered_json DumpTutorial() {
    using Tutorial::GamePlayUI;
    const GamePlayUI* ui = GamePlayUI::InstanceIfExists();
    if (ui == nullptr || !ui->Owner()->ActiveInHierarchy())
        return nullptr;
    auto texts = nlohmann::ordered_json::array();
    // A label that is not set adds an empty string, so the array keeps two entries and the second
    // text stays at index 1.
    for (const Engine::Text* label : {ui->txtTutorialText1.Get(), ui->txtTutorialText2.Get()})
        texts.push_back(label == nullptr ? "" : label->GetText());
    auto cells = nlohmann::ordered_json::array();
    const Tutorial::GamePlay* gamePlay = ui->gamePlay.Get();
    if (gamePlay != nullptr && gamePlay->Owner()->ActiveInHierarchy()) {
        for (const auto& row : gamePlay->allRows)
            for (const Tessera::Block* cell : row)
                if (cell->HitAreaEnabled())
                    cells.push_back({cell->RowId(), cell->ColumnId()});
    }
    // An unset reference counts as not shown, and so does an object under an inactive parent.
    auto shown = [](const Engine::Ref<SceneObject>& obj) {
        return obj && obj->ActiveInHierarchy();
    };
    // Every inner list is a pair that starts with a string, so nlohmann::json builds an object
    // from them; ordered_json keeps the keys in this order.
    return {{"step", ui->tutorialStep},
            {"texts", texts},
            {"enabledCells", cells},
            {"handShown", shown(ui->shapeDragHandImage)},
            {"popupShown", shown(ui->tutorialCompletePopup)}};
}

}  // namespace

SceneObject* TutorialScreen::Build(SceneObject* parent) {
    SceneObject* root = LayoutKit::Screen(parent, kName);

    // The step texts sit on a panel, so they read in every theme's colours.
    SceneObject* texts = LayoutKit::Panel(root, "StepTexts", {0, 705}, {1000, 320}, "PanelBG");
    Engine::Text* first = StepText(texts, "txtTutorialText1", {0, 55}, {940, 190}, 50, "TitleText");
    Engine::Text* second =
        StepText(texts, "txtTutorialText2", {0, -95}, {940, 100}, 40, "BodyText");

    // The board: cells, the frame over them, and the fit checker in the same space.
    SceneObject* board = LayoutKit::Panel(root, "Board", {0, 40}, {900, 900}, "BoardBG");
    board->GetComponent<Engine::Image>()->SetSprite("BoardFrame");
    board->GetComponent<Engine::Image>()->SetPointerTarget(false);
    SceneObject* blockRoot = LayoutKit::Rect(board, "BlockRoot", {0, 0}, {900, 900});
    auto* generator = board->AddComponent<Tutorial::BoardGenerator>();
    generator->blockRoot = blockRoot;
    SceneObject* frame = HighlightFrame(board);
    auto* checker = LayoutKit::Rect(board, "PlacementChecker", {0, 0}, {900, 900})
                        ->AddComponent<Tutorial::BlockShapePlacementChecker>();
    auto* gamePlay = board->AddComponent<Tutorial::GamePlay>();
    gamePlay->boardGenerator = generator;

    // The tray: three containers; the long pieces rest scaled down.
    SceneObject* trayObj = LayoutKit::Rect(root, "Tray", {0, -660}, {1020, 420});
    auto* tray = trayObj->AddComponent<Tutorial::BlockShapesController>();
    tray->blockShapePlacementChecker = checker;
    for (int i = 0; i < kContainerCount; ++i) {
        const float x = -340.0f + 340.0f * static_cast<float>(i);
        SceneObject* slot =
            LayoutKit::Rect(trayObj, "ShapeContainer" + std::to_string(i), {x, 0}, {330, 420});
        tray->allShapeContainers.emplace_back(slot->AddComponent<Tutorial::ShapeContainer>());
    }
    gamePlay->blockShapeController = tray;

    // The hand: from the middle piece of the tray up into the taught column, over and over.
    Engine::Image* hand = LayoutKit::Icon(root, "ShapeDragHand", {40, -700}, {150, 150},
                                          "TutorialHand", "TutorialHand");
    auto* motion = hand->Owner()->AddComponent<DragHandMotion>();
    motion->from = {40, -700};
    motion->to = {40, 60};
    hand->Owner()->SetActive(false);

    // The completion popup.
    SceneObject* popup = LayoutKit::Rect(root, "TutorialCompletePopup", {0, 0}, {1080, 1920});
    popup->Rect()->Stretch();
    LayoutKit::Backdrop(popup);
    SceneObject* panel = LayoutKit::PopupPanel(popup, {0, 0}, {900, 760}, "PanelBG");
    LayoutKit::Label(panel, "Title", "txtTutorialComplete", {0, 240}, {800, 120}, 72)
        ->SetBold(true);
    LayoutKit::Label(panel, "Message", "txtTutorialCompleteMessage", {0, 50}, {800, 220}, 48,
                     "BodyText");
    popup->SetActive(false);

    auto* ui = root->AddComponent<Tutorial::GamePlayUI>();
    Engine::Ref<Tutorial::GamePlayUI> uiRef = ui;
    LayoutKit::ActionButton(panel, "BtnContinue", "txtLetsPlay", {0, -230}, {560, 150}, [uiRef] {
        if (Tutorial::GamePlayUI* u = uiRef.Get())
            u->ContinueGamePlay();
    });
    ui->gamePlay = gamePlay;
    ui->boardHighlightImage = frame;
    ui->shapeDragHandImage = hand->Owner();
    ui->txtTutorialText1 = first;
    ui->txtTutorialText2 = second;
    ui->tutorialCompletePopup = popup;

    Engine::StateDump::Register("tutorial", DumpTutorial);
    Engine::AssetChecks::RegisterList(
        [] { return Tutorial::CheckTutorialPiecesAsset(kContainerCount); });
    return root;
}

}  // namespace Tessera
