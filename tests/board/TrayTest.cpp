/*
 * Checks how the tray deals pieces: how often each kind comes, when empty containers are refilled
 * and how gaps close when the tray is kept filled. Tests fix the contents with Deal, empty
 * containers by dropping or resetting, and compare the piece names afterwards.
 */
#include <gtest/gtest.h>

#include <map>

#include "board/GameFixture.h"

namespace Tessera::Testing {
namespace {

class TrayTest : public GameFixture {
protected:
    std::vector<std::string> Names() {
        std::vector<std::string> out;
        // An empty container gives "-", so a gap can be compared like a name.
        for (int i = 0; i < 3; ++i)
            out.push_back(Piece(i) == nullptr ? "-" : Piece(i)->Owner()->Name());
        return out;
    }
};

TEST_F(TrayTest, TheBagDealsEachKindAsOftenAsItsWeight) {
    settings->standardBlockShapesInfo.resize(2);
    settings->standardBlockShapesInfo[0].spawnProbability = 1;
    settings->standardBlockShapesInfo[1].spawnProbability = 3;
    settings->advancedBlockShapesInfo[0].spawnProbability = 5;  // not allowed in Classic
    Start();
    // The pool holds one entry per unit of weight: 1 + 3 = 4. The advanced kind's 5 adds nothing
    // in this mode.
    ASSERT_EQ(tray->blockShapesPool.size(), 4u);
    // Shapes queued by the start would shift the count; without them every four draws make up one
    // whole bag.
    tray->upcomingBlockShapes.clear();
    for (int round = 0; round < 25; ++round) {
        std::map<std::string, int> counts;
        for (int k = 0; k < 4; ++k) {
            BlockShape* piece = tray->GetBlockShape();
            const float z = piece->GetTransform().LocalEulerAngles().z;
            EXPECT_TRUE(z == 0 || z == 90 || z == 180 || z == 270) << z;
            ++counts[piece->Owner()->Name()];
            piece->Owner()->Destroy();
        }
        EXPECT_EQ(counts["Dot"], 1);
        EXPECT_EQ(counts["Line2"], 3);
    }
    // A weight of 0 keeps a kind out of the pool.
    ui->ResetGame();
    settings->standardBlockShapesInfo[0].spawnProbability = 0;
    Start();
    // 0 + 3 entries remain.
    EXPECT_EQ(tray->blockShapesPool.size(), 3u);
}

TEST_F(TrayTest, RefillsOnlyWhenEmptyUnlessKeptFilled) {
    Start();
    Deal(0, "Dot");
    Deal(1, "Line2");
    Deal(2, "Line3");
    ASSERT_TRUE(GameDriver::Drop(0, 0, 0));
    h.Advance(0.7);
    // The wait shows that one empty container alone brings no new piece.
    EXPECT_EQ(Names(), (std::vector<std::string>{"-", "Line2", "Line3"}));
    ASSERT_TRUE(GameDriver::Drop(1, 2, 0));
    ASSERT_TRUE(GameDriver::Drop(2, 4, 0));
    h.Advance(0.2);  // all empty: all three refilled at once
    for (const auto& name : Names())
        EXPECT_NE(name, "-");
}

TEST_F(TrayTest, KeptFilledTraysCloseGapsTowardsTheFirstContainer) {
    settings->classicModeSettings.alwaysKeepFilled = true;
    Start();
    // A, empty, C -> A, C, new.
    Deal(0, "Dot");
    Deal(1, "Line2");
    Deal(2, "Line3");
    ASSERT_TRUE(GameDriver::Drop(1, 0, 0));
    h.Advance(0.7);
    auto names = Names();
    EXPECT_EQ(names[0], "Dot");
    EXPECT_EQ(names[1], "Line3");
    EXPECT_NE(names[2], "-");
    h.Advance(0.5);
    EXPECT_EQ(Piece(1)->GetTransform().LocalPosition().x, 0.0f);  // slid into its container

    // Empty, B, empty -> B, empty, new.
    tray->allShapeContainers[0]->Reset();
    tray->allShapeContainers[2]->Reset();
    Deal(1, "T4");
    h.Step();
    // Called directly, as no drop triggers it here. One pass moves the piece to the front and
    // deals into the last container, leaving the middle one empty.
    tray->ReorderShapeContainer();
    names = Names();
    EXPECT_EQ(names[0], "T4");
    EXPECT_EQ(names[1], "-");
    EXPECT_NE(names[2], "-");
}

}  // namespace
}  // namespace Tessera::Testing
