#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameDriver.h"
#include "app/GameScene.h"
#include "board/Block.h"
#include "board/BlockShapesController.h"
#include "board/GamePlay.h"
#include "board/ShapeContainer.h"
#include "platform/Assets.h"
#include "platform/Harness.h"
#include "platform/PreferenceStore.h"
#include "platform/Random.h"
#include "profile/AppSettings.h"
#include "profile/CurrencyManager.h"
#include "profile/ProfileManager.h"
#include "session/GamePlayUI.h"
#include "session/ToolUseQueryScript.h"
#include "support/AdvertsOff.h"
#include "support/ReturningPlayer.h"
#include "ui/UIController.h"

namespace Tessera::Testing {

/// The whole scene the game opens with (home screen, menus, game and end screens), with the
/// shipped assets, a fixed seed and a chosen gem balance.
class WholeSceneFixture : public ::testing::Test {
protected:
    Engine::Harness h;
    UIController* c = nullptr;
    GamePlayUI* ui = nullptr;
    std::shared_ptr<GamePlaySettings> settings;

    WholeSceneFixture() {
        Engine::Assets::SetRoot(QUADRIX_SOURCE_DIR "/assets");
        Engine::Random::Seed(99);
        settings = std::make_shared<GamePlaySettings>(
            Engine::Assets::LoadRecord<GamePlaySettings>("GamePlaySettings"));
    }

    /// Builds the scene with this balance and lets the home screen open.
    void Open(int gems = 240) {
        Engine::Preferences().SetInt("currentBalance", gems);
        SeedReturningPlayer(Engine::Preferences(), Engine::GetDevice().Now());
        BuildScene(h.GetScene());
        ProfileManager::Instance()->SetAppSettings(FixtureAppSettings());
        SwitchAdvertsOff();
        c = UIController::Instance();
        ui = GamePlayUI::Instance();
        ui->SetGamePlaySettings(settings);
        h.Advance(0.5);
    }

    void Play(GameMode mode) {
        c->LoadGamePlay(mode);
        h.Advance(1.2);
    }

    ToolUseQueryScript& Dialog() { return *c->toolUseQuery->GetComponent<ToolUseQueryScript>(); }
    static bool Shown(const UIController::ObjectRef& screen) {
        return screen && screen->ActiveInHierarchy();
    }
    std::string Text(const std::string& path) {
        Engine::SceneObject* o = h.GetScene().FindByPath(path);
        EXPECT_NE(o, nullptr) << path;
        return o == nullptr ? "" : o->GetComponent<Engine::Text>()->GetText();
    }
    int Gems() { return CurrencyManager::Instance()->GetCurrentGemsBalance(); }
    /// A price and a video reward of the fixture's own, unlike each other and the shipped
    /// ones, so that a price read from the wrong setting fails.
    static constexpr int kPrice = 7;
    static constexpr int kVideoReward = 11;
    static AppSettings FixtureAppSettings() {
        AppSettings app = Engine::Assets::LoadRecord<AppSettings>("AppSettings");
        app.rescueGameGemsAmount = kPrice;
        app.watchVideoRewardAmount = kVideoReward;
        return app;
    }
    /// The gem price of a rescue and of each tool.
    static int Price() { return kPrice; }
    BlockShapesController& Tray() { return *GamePlay::Instance()->blockShapeController; }

    /// Fills the board but three cells and drops a dot on one of them: the two 3 x 3 squares
    /// left in the tray fit nowhere, which the fit check finds 0.6 s later.
    void DropTheLastFittingPiece() {
        GamePlay& board = *GamePlay::Instance();
        const int n = board.BoardSize();
        for (int r = 0; r < n; ++r)
            for (int col = 0; col < n; ++col)
                if (!(r == n - 1 && col >= n - 2) && !(r == 0 && col == n - 2))
                    board.allRows[r][col]->PlaceBlock("B1");
        Deal(0, "Dot");
        Deal(1, "Square3");
        Deal(2, "Square3");
        ASSERT_TRUE(GameDriver::Drop(0, n - 1, n - 2));
    }

    /// Occupies the cells marked '#' in rows top first.
    static void FillCells(const std::vector<std::string>& rows) {
        GamePlay& board = *GamePlay::Instance();
        for (int r = 0; r < board.BoardSize(); ++r)
            for (int col = 0; col < board.BoardSize(); ++col)
                if (rows[r][col] == '#')
                    board.allRows[r][col]->PlaceBlock("B1");
    }

    /// Replaces the piece of container i by one of the named kind.
    void Deal(int i, const std::string& name) {
        ShapeContainer& container = *Tray().allShapeContainers[i];
        container.Reset();
        for (const auto& info : settings->standardBlockShapesInfo)
            if (info.blockShape.name == name)
                Tray().FillShapeInContainer(container, &info, false, 0.0f);
        h.Advance(1.0);
    }
};

}  // namespace Tessera::Testing
