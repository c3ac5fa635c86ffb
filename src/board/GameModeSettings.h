/*
 * Holds what a mode sets for its board, pieces, rescue and score bar, with defaults for fields
 * that are not filled in.
 */
#pragma once

#include "types/BoardSize.h"

namespace Tessera {

/// The settings record of one mode.
struct GameModeSettings {
    bool modeEnabled = true;
    // Zero stands until a real size is set.
    BoardSize boardSize = static_cast<BoardSize>(0);
    // The side of a square cell; with blockSpace added it is the distance between neighbouring
    // cell centres.
    float blockSize = 0.0f;
    float blockSpace = 0.0f;
    bool standardShapeAllowed = true;
    bool advancedShapeAllowed = false;
    bool allowRotation = false;
    bool alwaysKeepFilled = false;
    float shapeInactiveSize = 0.5f;
    float shapeDragPositionOffset = 1.0f;
    bool allowRescueGame = true;
    bool saveProgress = true;
    bool addScoreAchieveBar = true;
    int scoreAchieveMax = 10000;

    // Hands over names and references, so a visitor can read or write the fields. A new field must
    // be listed here too, or visitors miss it.
    template <class V>
    void Visit(V& v) {
        v("modeEnabled", modeEnabled);
        v("boardSize", boardSize);
        v("blockSize", blockSize);
        v("blockSpace", blockSpace);
        v("standardShapeAllowed", standardShapeAllowed);
        v("advancedShapeAllowed", advancedShapeAllowed);
        v("allowRotation", allowRotation);
        v("alwaysKeepFilled", alwaysKeepFilled);
        v("shapeInactiveSize", shapeInactiveSize);
        v("shapeDragPositionOffset", shapeDragPositionOffset);
        v("allowRescueGame", allowRescueGame);
        v("saveProgress", saveProgress);
        v("addScoreAchieveBar", addScoreAchieveBar);
        v("scoreAchieveMax", scoreAchieveMax);
    }
};

}  // namespace Tessera
