#pragma once

#include <vector>

#include "board/BlockShapeInfo.h"
#include "board/GameModeSettings.h"
#include "board/MomentSettings.h"

namespace Tessera {

/// The game settings asset ("GamePlaySettings"): catalogues, one record per mode, the score,
/// timer, bomb and reward values, and the pieces the first-game tutorial deals.
struct GamePlaySettings {
    std::vector<BlockShapeInfo> standardBlockShapesInfo;
    std::vector<BlockShapeInfo> advancedBlockShapesInfo;
    GameModeSettings tutorialModeSettings;
    GameModeSettings classicModeSettings;
    GameModeSettings timeModeSettings;
    GameModeSettings blastModeSettings;
    GameModeSettings advancedModeSettings;
    int initialTime = 60;
    int addSecondsOnLineBreak = 10;
    int blastModeCounter = 9;
    int addBombAfterMoves = 5;
    bool rewardOnGameOver = true;
    bool giveFixedReward = false;
    int fixedRewardAmount = 0;
    float rewardPerLineCompleted = 1.0f;
    int blockScore = 20;
    int singleLineBreakScore = 100;
    int multiLineScoreMultiplier = 50;
    /// The tutorial's pieces in the order they are dealt (upright for its column, turned a
    /// quarter for its row), and a second list that is authored but not dealt.
    std::vector<BlockShapeInfo> tutorialBlockShapes_1;
    std::vector<BlockShapeInfo> tutorialBlockShapes_2;
    /// Added to the rules: streaks, the live best and the other moments of play (off when left
    /// out).
    MomentSettings moments;

    template <class V>
    void Visit(V& v) {
        v("standardBlockShapesInfo", standardBlockShapesInfo);
        v("advancedBlockShapesInfo", advancedBlockShapesInfo);
        v("tutorialModeSettings", tutorialModeSettings);
        v("classicModeSettings", classicModeSettings);
        v("timeModeSettings", timeModeSettings);
        v("blastModeSettings", blastModeSettings);
        v("advancedModeSettings", advancedModeSettings);
        v("initialTime", initialTime);
        v("addSecondsOnLineBreak", addSecondsOnLineBreak);
        v("blastModeCounter", blastModeCounter);
        v("addBombAfterMoves", addBombAfterMoves);
        v("rewardOnGameOver", rewardOnGameOver);
        v("giveFixedReward", giveFixedReward);
        v("fixedRewardAmount", fixedRewardAmount);
        v("rewardPerLineCompleted", rewardPerLineCompleted);
        v("blockScore", blockScore);
        v("singleLineBreakScore", singleLineBreakScore);
        v("multiLineScoreMultiplier", multiLineScoreMultiplier);
        v("tutorialBlockShapes_1", tutorialBlockShapes_1);
        v("tutorialBlockShapes_2", tutorialBlockShapes_2);
        v("moments", moments);
    }
};

}  // namespace Tessera
