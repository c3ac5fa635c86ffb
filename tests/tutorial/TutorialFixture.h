#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/GameDriver.h"
#include "app/GameScene.h"
#include "app/TutorialScreen.h"
#include "localization/LocalizationManager.h"
#include "platform/Assets.h"
#include "platform/Harness.h"
#include "platform/PreferenceStore.h"
#include "platform/Random.h"
#include "platform/sdl/StateDump.h"
#include "session/GamePlayUI.h"
#include "support/ReturningPlayer.h"
#include "tutorial/BlockShapesController.h"
#include "tutorial/GamePlay.h"
#include "tutorial/GamePlayUI.h"
#include "ui/UIController.h"

namespace Tessera::Testing {

inline BlockShapeInfo Kind(const std::string& name, std::vector<std::string> rows,
                           const std::string& tag = "B1") {
    BlockShapeInfo info;
    info.blockShape.name = name;
    info.blockShape.rows = std::move(rows);
    info.blockSpriteTag = tag;
    info.spawnProbability = 1;
    return info;
}

/// The whole scene for a player who has not seen the tutorial, with the tutorial switched on
/// and dealing this fixture's pieces: a pair and a triple that fill a line of five together,
/// and a flat pair that fits only across the column.
class TutorialFixture : public ::testing::Test {
protected:
    Engine::Harness h;
    std::shared_ptr<GamePlaySettings> settings;
    UIController* c = nullptr;

    TutorialFixture() {
        Engine::Assets::SetRoot(QUADRIX_SOURCE_DIR "/assets");
        Engine::Random::Seed(5);
        settings = std::make_shared<GamePlaySettings>(
            Engine::Assets::LoadRecord<GamePlaySettings>("GamePlaySettings"));
        settings->tutorialModeSettings.modeEnabled = true;
        settings->tutorialBlockShapes_1 = {Kind("Pair", {"X", "X"}, "B1"),
                                           Kind("Triple", {"X", "X", "X"}, "B2"),
                                           Kind("Flat", {"XX"}, "B3")};
    }

    /// Builds the scene and lets the home screen open.
    void Open() {
        SeedReturningPlayer(Engine::Preferences(), Engine::GetDevice().Now());
        Engine::Preferences().DeleteKey("tutorialShown");
        BuildScene(h.GetScene());
        c = UIController::Instance();
        GamePlayUI::Instance()->SetGamePlaySettings(settings);
        h.Advance(0.5);
    }

    /// A mode button on the home screen; the tutorial screen's first frame starts it.
    void Choose(GameMode mode) {
        c->LoadGamePlay(mode);
        h.Step();
    }

    Tutorial::GamePlayUI& Tut() { return *Tutorial::GamePlayUI::Instance(); }
    Tutorial::GamePlay& Board() { return *Tutorial::GamePlay::Instance(); }
    Tutorial::BlockShapesController& Tray() {
        return *dynamic_cast<Tutorial::BlockShapesController*>(Board().blockShapeController.Get());
    }
    nlohmann::ordered_json State() { return Engine::StateDump::Build(h.GetScene())["tutorial"]; }
    static std::string Localized(const char* tag) {
        return LocalizationManager::Instance()->GetTextWithTag(tag);
    }
    static nlohmann::ordered_json Line(bool column) {
        auto cells = nlohmann::ordered_json::array();
        for (int i = 0; i < 5; ++i)
            cells.push_back(column ? nlohmann::ordered_json{i, 2} : nlohmann::ordered_json{2, i});
        return cells;
    }

    /// Fills the middle column with the pair and the triple; the line then clears.
    void FillColumn() {
        h.Advance(1.0);  // the pieces have slid in
        ASSERT_TRUE(GameDriver::Drop(0, 0, 2));
        ASSERT_TRUE(GameDriver::Drop(1, 2, 2));
    }
    /// Fills the middle row (the pieces lie turned) the same way.
    void FillRow() {
        h.Advance(1.0);
        ASSERT_TRUE(GameDriver::Drop(0, 2, 0));
        ASSERT_TRUE(GameDriver::Drop(1, 2, 2));
    }
};

}  // namespace Tessera::Testing
