#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/BombInfo.h"
#include "board/ShapeInfo.h"

namespace Tessera {

struct ProgressReading;

/// The stored game of one mode. Members are written in this order; the stored records of
/// earlier versions read back through the same names.
struct ProgressData {
    /// Reads a stored record. Members this version does not know are skipped and every number
    /// is brought into the range a game can hold (counts and credits at least 0, bomb counters
    /// at least 1, piece turns to a quarter turn in 0..270), each with a warning; only a text
    /// that is no record, has a member of the wrong type, or a cell without its tag is refused.
    /// `source` names the record in the messages.
    static ProgressReading Read(std::string_view text, std::string_view source);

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
    /// The game has ended and the rescue offer is on screen: a restart offers it again, and
    /// the game's results are recorded only once it is declined.
    bool awaitingRescue = false;
    /// Why it ended (a GameOverReason), while awaitingRescue.
    int gameOverReason = 0;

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
        v("awaitingRescue", awaitingRescue);
        v("gameOverReason", gameOverReason);
    }
};

/// What reading a stored record gave.
struct ProgressReading {
    std::optional<ProgressData> data;   // none: the text cannot give a playable game
    std::string error;                  // why there is none
    std::vector<std::string> warnings;  // members skipped and numbers brought into range
};

}  // namespace Tessera
