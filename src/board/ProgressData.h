#pragma once

#include <string>
#include <vector>

#include "board/BombInfo.h"
#include "board/ShapeInfo.h"

namespace Tessera {

/// The stored game of one mode. Members are written in this order; the stored records of
/// earlier versions read back through the same names.
struct ProgressData {
    std::vector<std::string> gridData;
    std::vector<ShapeInfo> currentShapesInfo;
    std::vector<BombInfo> allBombInfo;
    int score = 0;
    int totalLinesCompleted = 0;
    bool rescueDone = false;
    int rotaionShapeRemainTime = 1;
    int chageShapeRemainTime = 1;
    bool rotaionAllow = false;
    int remainingTimer = 0;
    int totalShapesPlaced = 0;

    template <class V>
    void Visit(V& v) {
        v("gridData", gridData);
        v("currentShapesInfo", currentShapesInfo);
        v("allBombInfo", allBombInfo);
        v("score", score);
        v("totalLinesCompleted", totalLinesCompleted);
        v("rescueDone", rescueDone);
        v("rotaionShapeRemainTime", rotaionShapeRemainTime);
        v("chageShapeRemainTime", chageShapeRemainTime);
        v("rotaionAllow", rotaionAllow);
        v("remainingTimer", remainingTimer);
        v("totalShapesPlaced", totalShapesPlaced);
    }
};

}  // namespace Tessera
