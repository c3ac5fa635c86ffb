#include <gtest/gtest.h>

#include <random>

#include "board/BlockShapePlacementChecker.h"
#include "board/GameFixture.h"

namespace Tessera::Testing {
namespace {

class FitCheckTest : public GameFixture {
protected:
    BlockShapePlacementChecker& Checker() { return *tray->blockShapePlacementChecker; }

    void SetCell(int r, int c, bool free, bool bomb = false) {
        Block& cell = Cell(r, c);
        cell.isAvailable = free;
        cell.isFilled = !free;
        cell.isBomb = bomb && !free;
        cell.SetHitAreaEnabled(free);
    }

    // Both answers, checked against each other.
    bool Fits(BlockShape& piece) {
        const bool fast = Checker().CheckShapeCanbePlaced(piece);
        const bool scan = Checker().CheckShapeCanbePlacedByScan(piece);
        EXPECT_EQ(fast, scan);
        return fast;
    }
};

TEST_F(FitCheckTest, FastCheckAnswersAsTheScanOnRandomBoards) {
    std::mt19937 rng(20240611);
    // One piece of every catalogue kind in every resting rotation, kept outside the tray.
    Start();
    Engine::SceneObject* shelf = h.GetScene().CreateObject("Shelf");
    shelf->SetActive(false);
    std::vector<BlockShape*> pieces;
    for (const auto* catalogue :
         {&settings->standardBlockShapesInfo, &settings->advancedBlockShapesInfo})
        for (const auto& info : *catalogue)
            for (int q = 0; q < 4; ++q) {
                BlockShape* piece = BlockShape::Create(info, false, shelf);
                piece->GetTransform().SetLocalEulerAngles({0, 0, 90.0f * q});
                pieces.push_back(piece);
            }

    int cases = 0, fitting = 0;
    for (int n = 5; n <= 12; ++n) {
        ui->ResetGame();
        settings->classicModeSettings.boardSize = static_cast<BoardSize>(n);
        ui->StartGamePlay(GameMode::Classic);
        h.Step();
        for (int k = 0; k < 1280; ++k) {
            // Densities from nearly empty to nearly full, so that both answers are common.
            const double density = std::uniform_real_distribution<double>(0.3, 1.0)(rng);
            for (int r = 0; r < n; ++r)
                for (int c = 0; c < n; ++c) {
                    const bool taken = std::bernoulli_distribution(density)(rng);
                    SetCell(r, c, !taken, taken && std::bernoulli_distribution(0.1)(rng));
                }
            BlockShape& piece = *pieces[rng() % pieces.size()];
            ui->SetAllowRotaionInGame(std::bernoulli_distribution(0.5)(rng));
            const bool fast = Checker().CheckShapeCanbePlaced(piece);
            const bool scan = Checker().CheckShapeCanbePlacedByScan(piece);
            ASSERT_EQ(fast, scan) << "board " << n << " case " << k << " piece "
                                  << piece.Owner()->Name() << " rotation "
                                  << piece.GetTransform().LocalEulerAngles().z << " rotate "
                                  << ui->AllowRotaionInGame();
            ++cases;
            fitting += fast ? 1 : 0;
            h.Step();  // lets the scan's copies go
        }
    }
    EXPECT_GE(cases, 10000);
    EXPECT_GT(fitting, cases / 10);
    EXPECT_LT(fitting, cases - cases / 10);
}

TEST_F(FitCheckTest, DesignatedBoards) {
    Start();
    auto fillAll = [&] {
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < 8; ++c)
                SetCell(r, c, false);
    };
    BlockShape* dot = Deal(0, "Dot");
    BlockShape* pair = Deal(1, "Line2");
    BlockShape* turnedPair = Deal(2, "Line2", 90.0f);

    fillAll();
    EXPECT_FALSE(Fits(*dot));
    SetCell(6, 3, true);
    EXPECT_TRUE(Fits(*dot));  // one free cell takes a single block

    // Only a vertical pair is free: a horizontal pair fits only when it may turn, or when it
    // already rests turned.
    SetCell(5, 3, true);
    ui->SetAllowRotaionInGame(false);
    EXPECT_FALSE(Fits(*pair));
    EXPECT_TRUE(Fits(*turnedPair));
    ui->SetAllowRotaionInGame(true);
    EXPECT_TRUE(Fits(*pair));

    // A bomb cell is not free.
    SetCell(5, 3, false, true);
    EXPECT_FALSE(Fits(*pair));
    EXPECT_TRUE(Fits(*dot));
}

}  // namespace
}  // namespace Tessera::Testing
