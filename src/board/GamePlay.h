#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "board/BombInfo.h"
#include "board/Placement.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Singleton.h"
#include "types/GameOverReason.h"

namespace Tessera {

class Block;
class BoardGenerator;
class BlockShapesController;
class GameSession;

/// The line rules: the grid as rows and columns, which lines are complete, the preview of the
/// lines a dragged piece would complete, the middle-out clearing, and the rescue clearing.
class GamePlay : public Engine::Singleton<GamePlay> {
public:
    Engine::Ref<BoardGenerator> boardGenerator;
    Engine::Ref<BlockShapesController> blockShapeController;
    /// The registered template (Engine::Templates) that bombs are made from.
    std::string bombTemplate = "Bomb";
    std::vector<std::vector<Block*>> allRows;
    std::vector<std::vector<Block*>> allColumns;
    std::vector<int> highlightingRows;
    std::vector<int> highlightingColumns;
    std::vector<int> cachedHighlightingRows;
    std::vector<int> cachedHighlightingColumns;

    /// Seconds between the pairs of cells of a middle-out clear.
    static constexpr float kClearStepSeconds = 0.03f;

    /// The game these line rules serve: the session controller here; a practice board serves
    /// its own.
    virtual GameSession* Session() const;

    void OnBoardGridReady();
    const std::vector<Block*>& GetEntireRow(int rowId) const { return allRows[rowId]; }
    const std::vector<Block*>& GetEntireColumn(int columnId) const { return allColumns[columnId]; }

    bool CanHighlightRow(int rowId) const { return IsRowCompleted(rowId); }
    bool CanHighlightColumn(int columnId) const { return IsColumnCompleted(columnId); }
    bool IsRowCompleted(int rowId) const;
    bool IsColumnCompleted(int columnId) const;
    /// Whether the line is full once the given cells are filled too, by the board's blocks and
    /// bombs alone: previews come and go with the finger, so they never count.
    bool IsRowCompletedWith(int rowId, const std::vector<Block*>& cells) const;
    bool IsColumnCompletedWith(int columnId, const std::vector<Block*>& cells) const;
    /// The rows and columns that filling the cells would complete, in the order of the cells.
    void FindCompletedLines(const std::vector<Block*>& cells, std::vector<int>& rows,
                            std::vector<int>& columns) const;

    /// The board takes a piece: its blocks fill the cells (free, one each) and the lines they
    /// complete start to clear. Returns what the drop cleared, for the session to score.
    Placement Place(std::vector<Block*> cells, const std::string& sprite,
                    const std::string& spriteTag);
    /// Cell, along a line, over which a clear's score pops up; the last on a smaller board.
    static constexpr int kScorePopupCell = 4;
    int ScorePopupIndex() const;
    /// Where a drop's score pops up, in the board's local coordinates: over the middle of the
    /// one line it cleared, or of the board for several, or its centre for none.
    Engine::Vector3 ScorePopupPosition(const Placement& placed) const;

    void HighlightRow(int rowId, const std::string& sprite, Engine::Color color);
    void HighlightColumn(int columnId, const std::string& sprite, Engine::Color color);
    void HighlightAllRows(const std::vector<int>& hittingRows, const std::string& sprite,
                          Engine::Color color);
    void HighlightAllColmns(const std::vector<int>& hittingColumns, const std::string& sprite,
                            Engine::Color color);
    void StopHighlightingRow(int rowId);
    void StopHighlightingColumn(int columnId);
    void StopHighlight();
    void StopHighlight(const std::vector<int>& excludingRows,
                       const std::vector<int>& excludingColumns);
    /// Highlights the lines a dragged piece would complete and keeps them as the preview that
    /// the next one undoes.
    void PreviewLines(const std::vector<int>& rows, const std::vector<int>& columns,
                      const std::string& sprite, Engine::Color color);

    void ClearRows(const std::vector<int>& rowIds);
    void ClearColumns(const std::vector<int>& columnIds);
    /// The clear of one line: middle-out, then what follows a cleared line.
    Engine::Routine ClearAllBlocks(std::vector<Engine::Ref<Block>> allBlocks);
    /// The middle-out part of a line clear.
    Engine::Routine ClearMiddleOut(std::vector<Engine::Ref<Block>> allBlocks);

    void ResetGame();
    void PerfromRescueAction(GameOverReason reason);
    void ClearBoardLinesForRescue();
    std::vector<int> GetMiddleLinesFromGrid(int noOfLines) const;

    /// Bombs: one on a random free cell, the free cell it would take, the bombs for saving
    /// (row-major), and the rescue's removal of the bombs with fewer than 5 moves left.
    void PlaceBombAtRandomPlace();
    Block* GetRandomEmptyBlock() const;
    std::vector<BombInfo> GetAllBombInfo() const;
    void RemoveCriticalBombs();
    /// Moves left below which the rescue removes a bomb.
    static constexpr int kCriticalBombCounter = 5;
    /// Seconds the Timed rescue adds to the countdown.
    static constexpr float kRescueSeconds = 15.0f;

    /// The point hit test: the free cell whose hit area contains the world point, or nullptr.
    /// The cells lie on a regular grid, so the cell follows from the point by arithmetic over
    /// the corner cells' rectangles (taken once a frame) instead of a test of every cell.
    Block* GetHittingBlock(Engine::Vector2 world) const;
    /// The board's cells as the hit test sees them, in world units: the top-left cell's
    /// centre, the steps between columns and rows (a row's centre is firstCentre.y - row *
    /// step.y) and a cell's size.
    struct CellLattice {
        Engine::Vector2 firstCentre;
        Engine::Vector2 step;
        Engine::Vector2 cellSize;
    };
    /// False when there is no board to hit.
    bool CellGrid(CellLattice& lattice) const;

    /// A cell tells the grid it is going away; a grid holding it is dropped.
    void OnCellDestroyed(const Block* cell);

    int BoardSize() const { return static_cast<int>(allRows.size()); }

protected:
    /// The end of a line clear's routine: one frame here.
    virtual Engine::Routine AfterLineCleared();

private:
    struct Grid {
        std::uint64_t frame = UINT64_MAX;
        const Block* origin = nullptr;
        int size = 0;
        Engine::Rect first;    // the world rectangle of the top-left cell
        Engine::Vector2 step;  // world units from a cell to the next column and the next row
    };
    const Grid& CurrentGrid() const;
    mutable Grid grid_;
};

}  // namespace Tessera
