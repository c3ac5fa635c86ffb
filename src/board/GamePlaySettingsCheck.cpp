/*
 * Checks a settings record and gathers the problems as text lines instead of stopping at the
 * first. CheckGamePlaySettings takes the four catalogues, then the five modes, then two single
 * values, and passes one Report through them, so the lines keep that order and an empty list means
 * nothing failed. The mode checks go back to the standard and advanced catalogues to see which
 * pieces feed a mode and whether they fit its board. CheckGamePlaySettingsAsset loads the record
 * and sends it through the same checks.
 */
#include "board/GamePlaySettingsCheck.h"

#include <cctype>
#include <set>

#include "board/ShapeMask.h"
#include "platform/Assets.h"
#include "types/BoardSize.h"

namespace Tessera {
namespace {

struct Report {
    // Held by reference, so the string must outlive the report.
    const std::string& file;
    std::vector<std::string> lines;
    void Add(const std::string& pointer, const std::string& what) {
        lines.push_back(file + ": " + pointer + ": " + what);
    }
};

// One leading character, then a decimal number of at least 1: "B3".
bool WellFormedTag(const std::string& tag) {
    // The leading character may be anything but the two separators; it is not tested for being a
    // letter.
    if (tag.size() < 2 || tag.find_first_of("-,") != std::string::npos)
        return false;
    long n = 0;
    for (std::size_t i = 1; i < tag.size(); ++i) {
        // The cap is tested before a digit is added, so n never passes 10000009 and cannot
        // overflow, however long the tag is. The cast is needed because isdigit is undefined for
        // negative char values.
        if (!std::isdigit(static_cast<unsigned char>(tag[i])) || n > 1000000)
            return false;
        n = n * 10 + (tag[i] - '0');
    }
    // "B0" fails here, while "B03" passes as 3.
    return n >= 1;
}

void CheckCatalogue(const std::vector<BlockShapeInfo>& catalogue, const std::string& pointer,
                    Report& report) {
    // Local to one call, so the same name in two catalogues is accepted.
    std::set<std::string> names;
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        const BlockShapeInfo& info = catalogue[i];
        const std::string at = pointer + "/" + std::to_string(i);
        const BlockShapeTemplate& shape = info.blockShape;
        // The chain gives at most one name problem per entry, and only a name that passes the
        // first two tests enters the set.
        if (shape.name.empty()) {
            report.Add(at + "/blockShape/name", "a piece kind needs a name");
        } else if (shape.name.find_first_of("-,") != std::string::npos) {
            report.Add(at + "/blockShape/name", "\"" + shape.name + "\" may not hold - or ,");
        } else if (!names.insert(shape.name).second) {
            report.Add(at + "/blockShape/name", "\"" + shape.name + "\" is named twice");
        }
        if (shape.rows.empty() || shape.rows.size() > ShapeMask::kMaxSide) {
            report.Add(at + "/blockShape/rows", "a piece has 1 to 12 rows");
        }
        for (std::size_t r = 0; r < shape.rows.size(); ++r) {
            const std::string& row = shape.rows[r];
            // The first row sets the width for the rest: "XX" followed by "X" reports row 1 only.
            // An empty first row is caught by its own test, since it always matches itself.
            if (row.size() != shape.rows.front().size() || row.empty() ||
                row.size() > ShapeMask::kMaxSide) {
                report.Add(at + "/blockShape/rows/" + std::to_string(r),
                           "rows must be equally long, 1 to 12 cells");
            }
            if (row.find_first_not_of("Xx.") != std::string::npos) {
                report.Add(at + "/blockShape/rows/" + std::to_string(r),
                           "\"" + row + "\": only X (a block) and . (a hole)");
            }
        }
        // A shape without rows was already reported above, so it is not reported a second time for
        // having no blocks.
        if (!shape.rows.empty() && shape.BlockCount() == 0)
            report.Add(at + "/blockShape/rows", "a piece needs at least one block");
        if (!WellFormedTag(info.blockSpriteTag)) {
            report.Add(at + "/blockSpriteTag",
                       "\"" + info.blockSpriteTag +
                           "\" is not a letter followed by a number of at least 1");
        }
    }
}

void CheckMode(const GamePlaySettings& settings, const GameModeSettings& mode,
               const std::string& pointer, bool hasPool, Report& report) {
    const int n = static_cast<int>(mode.boardSize);
    if (n < kMinBoardSize || n > kMaxBoardSize) {
        report.Add(pointer + "/boardSize",
                   "the board must be 5 to 12 cells across, not " + std::to_string(n));
        // The fit test below compares pieces with n, so a bad board size would only add follow-on
        // complaints.
        return;
    }
    // Written as a negated comparison so that NaN is rejected too.
    if (!(mode.blockSize > 0.0f))
        report.Add(pointer + "/blockSize", "cells need a positive size");
    // A disabled mode still has its board and cell size checked; only the pool is skipped.
    if (!hasPool || !mode.modeEnabled)
        return;
    int pool = 0;
    // Adds one catalogue's weights to the pool. Entries weighing 0 or less are skipped before the
    // size test, so an oversized piece is accepted while it cannot be drawn.
    auto count = [&](const std::vector<BlockShapeInfo>& catalogue, const char* name) {
        for (std::size_t i = 0; i < catalogue.size(); ++i) {
            if (catalogue[i].spawnProbability <= 0)
                continue;
            pool += catalogue[i].spawnProbability;
            const BlockShapeTemplate& shape = catalogue[i].blockShape;
            // Both sides are held against the same n, so a quarter turn, which swaps them, cannot
            // change the result.
            if (shape.RowSize() > n || shape.ColumnSize() > n) {
                report.Add(pointer + "/boardSize",
                           "\"" + shape.name + "\" of " + name + " is larger than the board");
            }
        }
    };
    if (mode.standardShapeAllowed)
        count(settings.standardBlockShapesInfo, "standardBlockShapesInfo");
    if (mode.advancedShapeAllowed)
        count(settings.advancedBlockShapesInfo, "advancedBlockShapesInfo");
    // Reached with 0 when neither catalogue is allowed or no allowed entry has a positive weight.
    if (pool == 0)
        report.Add(pointer, "no piece kind with a weight above 0 feeds this mode's tray");
}

}  // namespace

std::vector<std::string> CheckGamePlaySettings(const GamePlaySettings& settings,
                                               const std::string& file) {
    Report report{file, {}};
    CheckCatalogue(settings.standardBlockShapesInfo, "/standardBlockShapesInfo", report);
    CheckCatalogue(settings.advancedBlockShapesInfo, "/advancedBlockShapesInfo", report);
    CheckCatalogue(settings.tutorialBlockShapes_1, "/tutorialBlockShapes_1", report);
    CheckCatalogue(settings.tutorialBlockShapes_2, "/tutorialBlockShapes_2", report);
    // The tutorial deals its own scripted pieces, so only its board is checked.
    CheckMode(settings, settings.tutorialModeSettings, "/tutorialModeSettings", false, report);
    CheckMode(settings, settings.classicModeSettings, "/classicModeSettings", true, report);
    CheckMode(settings, settings.timeModeSettings, "/timeModeSettings", true, report);
    CheckMode(settings, settings.blastModeSettings, "/blastModeSettings", true, report);
    CheckMode(settings, settings.advancedModeSettings, "/advancedModeSettings", true, report);
    // 0 is accepted here, unlike the timer below, which must be above 0.
    if (settings.addBombAfterMoves < 0)
        report.Add("/addBombAfterMoves", "must not be negative");
    if (settings.initialTime <= 0)
        report.Add("/initialTime", "a timed game needs seconds on its clock");
    return report.lines;
}

std::vector<std::string> CheckGamePlaySettingsAsset() {
    const std::string file = Engine::Assets::PathOf("GamePlaySettings", ".json").string();
    try {
        return CheckGamePlaySettings(
            Engine::Assets::LoadRecord<GamePlaySettings>("GamePlaySettings"), file);
    } catch (const std::exception& e) {
        // The exception's text becomes the only line, so a caller handles a failed load like any
        // other problem.
        return {e.what()};
    }
}

}  // namespace Tessera
