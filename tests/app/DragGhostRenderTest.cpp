#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <memory>

#include "app/GameDriver.h"
#include "app/GameScene.h"
#include "board/Block.h"
#include "board/BlockShape.h"
#include "board/BlockShapesController.h"
#include "board/GamePlay.h"
#include "board/ShapeContainer.h"
#include "platform/Assets.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Device.h"
#include "platform/Harness.h"
#include "platform/Pointer.h"
#include "platform/PreferenceStore.h"
#include "platform/Random.h"
#include "platform/SpriteSource.h"
#include "platform/sdl/PixelImage.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/SpriteCache.h"
#include "platform/sdl/TextRenderer.h"
#include "session/GamePlayUI.h"
#include "support/AdvertsOff.h"
#include "support/HeadlessCanvas.h"
#include "support/ReturningPlayer.h"
#include "theme/SpriteLibrary.h"
#include "theme/ThemeManager.h"
#include "theme/UIThemeSettings.h"
#include "ui/UIController.h"

using namespace Engine;

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

// A Classic game of a returning player drawn headless as the program draws it, in a theme,
// with the drag moments of the shipped settings on or off.
struct DrawnDrag {
    Harness harness;
    HeadlessCanvas canvas{kWidth, kHeight};

    DrawnDrag(const std::string& theme, bool ghost) {
        Random::Seed(7);
        SeedReturningPlayer(Preferences(), GetDevice().Now());
        Preferences().SetString(Tessera::ThemeManager::kCurrentThemeKey, theme);
        Tessera::BuildScene(harness.GetScene());
        SwitchAdvertsOff();
        auto settings = std::make_shared<Tessera::GamePlaySettings>(
            Assets::LoadRecord<Tessera::GamePlaySettings>("GamePlaySettings"));
        settings->moments.ghostPreview = ghost;
        Tessera::GamePlayUI::Instance()->SetGamePlaySettings(settings);
        harness.Advance(0.5);
        Tessera::UIController::Instance()->LoadGamePlay(Tessera::GameMode::Classic);
        harness.Advance(3.0);
    }
    PixelImage Draw() { return canvas.Draw(harness.GetScene()); }
};

int Distance(const std::array<std::uint8_t, 3>& a, const std::array<std::uint8_t, 3>& b) {
    return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
}

std::array<std::uint8_t, 3> PixelAt(const PixelImage& image, Vector2 p) {
    const int x = static_cast<int>(p.x);
    const int y = static_cast<int>(p.y);
    if (x < 0 || y < 0 || x >= image.width || y >= image.height)
        return {};
    const std::uint8_t* at = image.At(x, y);
    return {at[0], at[1], at[2]};
}

// A single block held up and right of cell (4, 3), by less than half a cell, so the cell's
// lower left shows beside the piece: two spots of the preview, its inside and the band along
// its left edge that a frame takes, and the same spots of the piece in the finger.
struct HeldPiece {
    PixelImage image;
    // Screen points of the spots of the preview and of the piece.
    Vector2 inside, edge, pieceInside, pieceEdge;
    bool ghostShown = false;
};

HeldPiece HoldAndDraw(DrawnDrag& game, const Tessera::GamePlaySettings& settings) {
    HeldPiece out;
    Tessera::GamePlay* board = Tessera::GamePlay::Instance();
    Tessera::BlockShapesController& tray = *board->blockShapeController;
    Tessera::ShapeContainer& container = *tray.allShapeContainers[0];
    container.Reset();
    for (const auto& info : settings.standardBlockShapesInfo)
        if (info.blockShape.name == "Dot")
            tray.FillShapeInContainer(container, &info, false, 0.0f);
    game.harness.Advance(1.0);
    const Vector3 cell = *Tessera::GameDriver::CellCentre(4, 3);
    const float pitch = (*Tessera::GameDriver::CellCentre(4, 4) - cell).x;
    const float half = settings.classicModeSettings.blockSize * 0.5f;
    const auto finger = Tessera::GameDriver::Hold(0, 4, 3, {pitch * 0.42f, pitch * 0.42f});
    EXPECT_TRUE(finger.has_value());
    // The finger rests there once the pick-up has played.
    game.harness.Advance(0.2);
    if (finger)
        PointerInput::Move(*finger);
    game.harness.Step(1);
    const Tessera::BlockShape* piece = container.Piece();
    EXPECT_NE(piece, nullptr);
    if (piece == nullptr || !finger)
        return out;
    const Vector3 shift = piece->activeBlocks.front()->GetTransform().Position() - cell;
    const Vector3 inside = cell + Vector3{-half * 0.4f, -half * 0.6f, 0};
    const Vector3 edge = cell + Vector3{-half * 0.84f, -half * 0.6f, 0};
    out.inside = Camera::WorldToScreen(inside);
    out.edge = Camera::WorldToScreen(edge);
    out.pieceInside = Camera::WorldToScreen(inside + shift);
    out.pieceEdge = Camera::WorldToScreen(edge + shift);
    out.ghostShown = board->allRows[4][3]->ShowsGhost();
    out.image = game.Draw();
    PointerInput::Release(*finger);
    return out;
}

}  // namespace

// The preview under a held piece is a ghost, unlike the piece in the finger, in every theme:
// see-through over the empty cell and framed. As designed it is the piece's opaque copy, which
// the same pixels tell apart.
TEST(DragGhostRender, ThePreviewIsAGhostUnlikeThePieceInEveryTheme) {
    Assets::SetRoot(QUADRIX_SOURCE_DIR "/assets");
    const auto settings = Assets::LoadRecord<Tessera::GamePlaySettings>("GamePlaySettings");
    for (const Tessera::ThemeConfig& theme : Tessera::UIThemeSettings::Load().allThemeConfigs) {
        if (!theme.isEnabled)
            continue;
        SCOPED_TRACE(theme.themeName);
        HeldPiece designed;
        {
            DrawnDrag game(theme.themeName, false);
            designed = HoldAndDraw(game, settings);
        }
        ASSERT_FALSE(designed.image.Empty());
        ASSERT_FALSE(designed.ghostShown);
        const auto at = [](const HeldPiece& held, Vector2 p) { return PixelAt(held.image, p); };
        EXPECT_LE(Distance(at(designed, designed.inside), at(designed, designed.pieceInside)), 6);

        DrawnDrag game(theme.themeName, true);
        const HeldPiece ghost = HoldAndDraw(game, settings);
        ASSERT_FALSE(ghost.image.Empty());
        ASSERT_TRUE(ghost.ghostShown);
        EXPECT_GE(Distance(at(ghost, ghost.inside), at(ghost, ghost.pieceInside)), 60);
        EXPECT_GE(Distance(at(ghost, ghost.edge), at(ghost, ghost.pieceEdge)), 60);
        // The frame stands out from the ghost's inside too.
        EXPECT_GE(Distance(at(ghost, ghost.edge), at(ghost, ghost.inside)), 60);
    }
}
