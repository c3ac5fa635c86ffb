#include "board/ProgressData.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "board/BoardGenerator.h"
#include "platform/JsonText.h"
#include "platform/Record.h"
#include "types/GameOverReason.h"

namespace Tessera {

namespace {

constexpr int kLastGameOverReason = static_cast<int>(GameOverReason::BOMB_BLAST);

// Holds a stored number to at least `min`, saying so when it was below.
void AtLeast(int& value, int min, const std::string& pointer, std::vector<std::string>& warnings) {
    if (value >= min)
        return;
    warnings.push_back(pointer + ": " + std::to_string(value) + " is below " + std::to_string(min) +
                       "; read as " + std::to_string(min));
    value = min;
}

// A piece lies at a quarter turn; anything else is brought to the nearest one in 0..270.
void QuarterTurn(float& rotation, const std::string& pointer, std::vector<std::string>& warnings) {
    const float turns = std::round(rotation / 90.0f);
    const float turned = std::fmod(turns, 4.0f);
    const float quarter = (turned < 0.0f ? turned + 4.0f : turned) * 90.0f;
    // Whole quarter turns outside 0..270 are the same turn and stay quiet.
    if (std::abs(rotation - turns * 90.0f) > 0.001f * std::max(1.0f, std::abs(rotation))) {
        warnings.push_back(pointer + ": " + std::to_string(rotation) +
                           " degrees is no quarter turn; read as " + std::to_string(quarter));
    }
    rotation = quarter;
}

}  // namespace

ProgressReading ProgressData::Read(std::string_view text, std::string_view source) {
    ProgressReading out;
    ProgressData data;
    std::vector<std::string> ignored;
    try {
        Engine::ReadRecordIgnoringUnknown(Engine::JsonText::Parse(text, false), data, source,
                                          ignored);
    } catch (const std::exception& e) {
        out.error = e.what();
        return out;
    }
    if (!BoardGenerator::IsWellFormedGridData(data.gridData)) {
        out.error = std::string(source) + ": /gridData: a cell status has no tag";
        return out;
    }
    for (const std::string& pointer : ignored)
        out.warnings.push_back(std::string(source) + ": " + pointer + ": unknown member skipped");
    const std::string at = std::string(source) + ": /";
    AtLeast(data.score, 0, at + "score", out.warnings);
    AtLeast(data.totalLinesCompleted, 0, at + "totalLinesCompleted", out.warnings);
    AtLeast(data.rotaionShapeRemainTime, 0, at + "rotaionShapeRemainTime", out.warnings);
    AtLeast(data.chageShapeRemainTime, 0, at + "chageShapeRemainTime", out.warnings);
    AtLeast(data.remainingTimer, 0, at + "remainingTimer", out.warnings);
    AtLeast(data.totalShapesPlaced, 0, at + "totalShapesPlaced", out.warnings);
    if (data.gameOverReason < 0 || data.gameOverReason > kLastGameOverReason) {
        // The reason only picks the title of the rescue offer.
        out.warnings.push_back(at + "gameOverReason: " + std::to_string(data.gameOverReason) +
                               " is no reason; read as 0");
        data.gameOverReason = 0;
    }
    for (std::size_t i = 0; i < data.allBombInfo.size(); ++i) {
        // A bomb at 0 would never go off; it goes off at its next count instead.
        AtLeast(data.allBombInfo[i].remainCounter, 1,
                at + "allBombInfo/" + std::to_string(i) + "/remainCounter", out.warnings);
    }
    for (std::size_t i = 0; i < data.currentShapesInfo.size(); ++i) {
        QuarterTurn(data.currentShapesInfo[i].shapeRotation,
                    at + "currentShapesInfo/" + std::to_string(i) + "/shapeRotation", out.warnings);
    }
    out.data = std::move(data);
    return out;
}

}  // namespace Tessera
