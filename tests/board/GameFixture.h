#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameDriver.h"
#include "app/GameScreen.h"
#include "board/Block.h"
#include "board/BlockShape.h"
#include "board/BlockShapesController.h"
#include "board/GamePlay.h"
#include "board/ShapeContainer.h"
#include "platform/Assets.h"
#include "platform/Harness.h"
#include "platform/Random.h"
#include "session/GamePlayUI.h"
#include "session/GameProgressTracker.h"
#include "session/ScoreManager.h"

namespace Tessera::Testing {

/// The real game screen in a headless scene, with the shipped settings (a fresh copy per test)
/// and a fixed seed.
class GameFixture : public ::testing::Test {
protected:
    Engine::Harness h;
    std::shared_ptr<GamePlaySettings> settings;
    MomentSettings shippedMoments;
    GamePlayUI* ui = nullptr;
    GamePlay* gamePlay = nullptr;
    BlockShapesController* tray = nullptr;

    GameFixture() {
        Engine::Assets::SetRoot(QUADRIX_SOURCE_DIR "/assets");
        Engine::Random::Seed(1234);
        settings = std::make_shared<GamePlaySettings>(
            Engine::Assets::LoadRecord<GamePlaySettings>("GamePlaySettings"));
        // The rules as designed: the tests of the added moments switch them on themselves.
        shippedMoments = settings->moments;
        settings->moments = {};
        GameScreen::Build(h.GetScene());
        ui = GamePlayUI::Instance();
        ui->SetGamePlaySettings(settings);
        gamePlay = GamePlay::Instance();
        tray = gamePlay->blockShapeController.Get();
    }

    /// Starts a game and lets the dealt pieces drop into the tray.
    void Start(GameMode mode = GameMode::Classic) {
        ui->StartGamePlay(mode);
        h.Advance(1.0);
    }

    Block& Cell(int r, int c) { return *gamePlay->allRows[r][c]; }

    /// Occupies the cells marked '#' (rows top first), the others stay free.
    void Fill(const std::vector<std::string>& rows, const std::string& tag = "B1") {
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t c = 0; c < rows[r].size(); ++c)
                if (rows[r][c] == '#')
                    Cell(static_cast<int>(r), static_cast<int>(c)).PlaceBlock(tag);
    }

    std::vector<std::string> Board() {
        std::vector<std::string> out;
        const auto dump = GameDriver::Dump();
        for (const auto& line : dump["board"])
            out.push_back(line.get<std::string>());
        return out;
    }

    const BlockShapeInfo& Kind(const std::string& name) {
        for (const auto& info : settings->standardBlockShapesInfo)
            if (info.blockShape.name == name)
                return info;
        for (const auto& info : settings->advancedBlockShapesInfo)
            if (info.blockShape.name == name)
                return info;
        throw std::runtime_error("no kind " + name);
    }

    /// Replaces the piece of container i by one of the named kind and rotation.
    BlockShape* Deal(int i, const std::string& name, float rotation = 0.0f) {
        ShapeContainer& container = *tray->allShapeContainers[i];
        container.Reset();
        tray->FillShapeInContainer(container, &Kind(name), false, rotation);
        h.Advance(1.0);
        return container.Piece();
    }

    BlockShape* Piece(int i) { return tray->allShapeContainers[i]->Piece(); }
};

}  // namespace Tessera::Testing
