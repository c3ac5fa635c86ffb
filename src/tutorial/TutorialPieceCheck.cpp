/*
 * Searches exhaustively for a way in which the dealt tutorial pieces can leave the player stuck.
 * For each step, CheckTutorialPieces turns the pieces into bit masks of the cells they cover along
 * the taught line. StepSearch then tries the placements of those masks, refilling the tray after
 * each one. A state where nothing in the tray fits yields the moves that led there, and these
 * become the problem text. An empty result means that no dead end was found or that the tutorial
 * is disabled.
 */
#include "tutorial/TutorialPieceCheck.h"

#include <optional>
#include <set>

#include "board/ShapeMask.h"
#include "platform/Assets.h"
#include "tutorial/TutorialLines.h"

namespace Tessera::Tutorial {
namespace {

constexpr int kLine = static_cast<int>(kBoardSize);
// For a line of 5 cells this is (1 << 5) - 1 = 31, one bit per cell.
constexpr unsigned kFull = (1u << kLine) - 1;

// The cells along the taught line a piece covers in that step (bit i = cell i from the top or
// the left), or 0 when its blocks do not lie along one line.
unsigned LineCells(const BlockShapeTemplate& shape, int step) {
    const ShapeMask mask = ShapeMask::FromTemplate(shape, step == kColumnStep ? 0 : 1);
    if (mask.blocks == 0 || mask.height > kLine || mask.width > kLine)
        return 0;
    unsigned bits = 0;
    if (step == kColumnStep) {
        if (mask.width != 1)
            return 0;
        // A piece one cell wide and three high, with each row filled, gives 1 | 2 | 4 = 7.
        for (int i = 0; i < mask.height; ++i)
            bits |= mask.rows[i] != 0 ? 1u << i : 0u;
    } else {
        if (mask.height != 1)
            return 0;
        bits = mask.rows[0];
    }
    return bits;
}

struct Move {
    int piece = 0;
    unsigned cells = 0;
};

// Plays every way of placing the dealt pieces; returns the placements that end with pieces in
// the tray, none of which fits, and the line still open.
class StepSearch {
public:
    StepSearch(const std::vector<unsigned>& kinds, int containers, bool keepFilled)
        : kinds_(kinds), containers_(containers), keepFilled_(keepFilled) {}

    std::optional<std::vector<Move>> FindDeadEnd() {
        std::vector<int> tray(containers_, -1);
        int next = 0;
        for (int& slot : tray)
            slot = Deal(next);
        return Search(0, tray, next);
    }

private:
    // Deals in list order and wraps round: with three kinds the sequence is 0, 1, 2, 0.
    int Deal(int& next) const {
        const int kind = next;
        next = (next + 1) % static_cast<int>(kinds_.size());
        return kind;
    }

    // An empty tray is dealt anew in full. Otherwise gaps stay unless keepFilled_ is set; then the
    // remaining pieces move to the front and one new piece takes the last slot, so [4, -1, 6]
    // becomes [4, 6, -1] and then [4, 6, next]. One deal is enough because Search removes one
    // piece at a time.
    void Refill(std::vector<int>& tray, int& next) const {
        bool allEmpty = true;
        for (int slot : tray)
            allEmpty = allEmpty && slot < 0;
        if (allEmpty) {
            for (int& slot : tray)
                slot = Deal(next);
            return;
        }
        if (!keepFilled_)
            return;
        std::vector<int> packed;
        for (int slot : tray)
            if (slot >= 0)
                packed.push_back(slot);
        packed.resize(tray.size(), -1);
        tray = packed;
        if (tray.back() < 0)
            tray.back() = Deal(next);
    }

    std::optional<std::vector<Move>> Search(unsigned filled, const std::vector<int>& tray,
                                            int next) {
        std::vector<int> key = tray;
        key.push_back(static_cast<int>(filled));
        key.push_back(next);
        // The key holds all that decides the outcome: tray, filled cells and next deal. A repeated
        // state can be dropped, because a dead end found on the earlier visit would have ended the
        // whole search. Recursion ends because each placement adds at least one filled cell.
        if (!seen_.insert(std::move(key)).second)
            return std::nullopt;
        bool anyFits = false;
        for (std::size_t i = 0; i < tray.size(); ++i) {
            if (tray[i] < 0)
                continue;
            const unsigned cells = kinds_[tray[i]];
            // Slides the mask along the line: 0b11 goes as far as 0b11000 (24), while 0b110000
            // (48) exceeds 31 and stops the loop. A zero mask counts as fitting nowhere; without
            // that test the loop would not end, as shifting zero stays within kFull.
            for (int at = 0; cells != 0 && (cells << at) <= kFull; ++at) {
                const unsigned covered = cells << at;
                if ((covered & filled) != 0)
                    continue;
                // Set before the test for a full line, so a state whose sole move completes the
                // line is not taken for a dead end.
                anyFits = true;
                if ((filled | covered) == kFull)
                    continue;  // the line clears: this way ends the step
                std::vector<int> after = tray;
                after[i] = -1;
                int dealt = next;
                Refill(after, dealt);
                if (auto path = Search(filled | covered, after, dealt)) {
                    // Each level puts its own move in front while the recursion unwinds, so the
                    // path reads from first placement to last.
                    path->insert(path->begin(), Move{tray[i], covered});
                    return path;
                }
            }
        }
        // An empty path differs from nullopt: it means that this very state is the dead end, with
        // no further moves to report.
        if (!anyFits)
            return std::vector<Move>{};
        return std::nullopt;
    }

    // Held by reference, so the caller's list must outlive the search. It must also be non-empty,
    // because Deal takes a remainder by its size.
    const std::vector<unsigned>& kinds_;
    int containers_;
    bool keepFilled_;
    std::set<std::vector<int>> seen_;
};

// Bits 0b00110 in the column step, for example, give "rows 1,2".
std::string Cells(unsigned bits, int step) {
    std::string out = step == kColumnStep ? "rows " : "columns ";
    bool first = true;
    for (int i = 0; i < kLine; ++i) {
        if ((bits & (1u << i)) == 0)
            continue;
        out += (first ? "" : ",") + std::to_string(i);
        first = false;
    }
    return out;
}

}  // namespace

std::vector<std::string> CheckTutorialPieces(const GamePlaySettings& settings,
                                             const std::string& file, int containerCount) {
    std::vector<std::string> problems;
    const auto& pieces = settings.tutorialBlockShapes_1;
    const std::string at = file + ": /tutorialBlockShapes_1: ";
    if (!settings.tutorialModeSettings.modeEnabled)
        return problems;
    if (pieces.empty() || containerCount < 1) {
        problems.push_back(at + "the tutorial needs pieces to deal");
        return problems;
    }
    // Each step is searched from an empty line and the head of the list, just as the tray starts
    // over for the row.
    for (int step : {kColumnStep, kRowStep}) {
        std::vector<unsigned> kinds;
        for (const BlockShapeInfo& info : pieces)
            kinds.push_back(LineCells(info.blockShape, step));
        StepSearch search(kinds, containerCount, settings.tutorialModeSettings.alwaysKeepFilled);
        const auto deadEnd = search.FindDeadEnd();
        if (!deadEnd)
            continue;
        std::string what = step == kColumnStep ? "the middle column (pieces upright)"
                                               : "the middle row (pieces turned a quarter)";
        what += " cannot always be filled: ";
        for (const Move& move : *deadEnd)
            what += "\"" + pieces[move.piece].blockShape.name + "\" on " + Cells(move.cells, step) +
                    ", then ";
        what += "no dealt piece fits";
        problems.push_back(at + what);
    }
    return problems;
}

std::vector<std::string> CheckTutorialPiecesAsset(int containerCount) {
    const std::string file = Engine::Assets::PathOf("GamePlaySettings", ".json").string();
    // A load that throws becomes a single problem line, so callers handle it like any other
    // finding.
    try {
        return CheckTutorialPieces(Engine::Assets::LoadRecord<GamePlaySettings>("GamePlaySettings"),
                                   file, containerCount);
    } catch (const std::exception& e) {
        return {e.what()};
    }
}

}  // namespace Tessera::Tutorial
