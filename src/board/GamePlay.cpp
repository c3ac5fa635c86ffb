#include "board/GamePlay.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "board/Block.h"
#include "board/BlockShapesController.h"
#include "board/BoardGenerator.h"
#include "board/Bomb.h"
#include "board/GameSession.h"
#include "platform/HitArea.h"
#include "platform/Math.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/UIRect.h"
#include "shell/AudioController.h"

namespace Tessera {

namespace {
bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}
bool LineComplete(const std::vector<Block*>& line) {
    return std::none_of(line.begin(), line.end(), [](const Block* b) { return !b->isFilled; });
}
// Tests a line as if the given cells were taken, without placing anything: with two of three cells
// taken, the line is complete when the third is in the list.
bool LineCompleteWith(const std::vector<Block*>& line, const std::vector<Block*>& cells) {
    return std::all_of(line.begin(), line.end(), [&cells](const Block* b) {
        return !b->isAvailable || std::find(cells.begin(), cells.end(), b) != cells.end();
    });
}
}  // namespace

GameSession* GamePlay::Session() const {
    return GameSession::Instance();
}

void GamePlay::OnBoardGridReady() {
    allColumns.clear();
    if (allRows.empty())
        return;
    // The first row sets the number of columns and row[c] is unchecked, so no row may be shorter
    // than the first.
    const std::size_t columns = allRows.front().size();
    for (std::size_t c = 0; c < columns; ++c) {
        std::vector<Block*> column;
        column.reserve(allRows.size());
        for (const auto& row : allRows)
            column.push_back(row[c]);
        allColumns.push_back(std::move(column));
    }
}

bool GamePlay::IsRowCompleted(int rowId) const {
    return LineComplete(allRows[rowId]);
}

bool GamePlay::IsColumnCompleted(int columnId) const {
    return LineComplete(allColumns[columnId]);
}

bool GamePlay::IsRowCompletedWith(int rowId, const std::vector<Block*>& cells) const {
    return LineCompleteWith(allRows[rowId], cells);
}

bool GamePlay::IsColumnCompletedWith(int columnId, const std::vector<Block*>& cells) const {
    return LineCompleteWith(allColumns[columnId], cells);
}

void GamePlay::FindCompletedLines(const std::vector<Block*>& cells, std::vector<int>& rows,
                                  std::vector<int>& columns) const {
    for (const Block* cell : cells) {
        if (!Contains(rows, cell->RowId()) && IsRowCompletedWith(cell->RowId(), cells))
            rows.push_back(cell->RowId());
        if (!Contains(columns, cell->ColumnId()) && IsColumnCompletedWith(cell->ColumnId(), cells))
            columns.push_back(cell->ColumnId());
    }
}

Placement GamePlay::Place(std::vector<Block*> cells, const std::string& sprite,
                          const std::string& spriteTag) {
    // The cells are a copy: placing and clearing may run code that looks for cells again.
    Placement placed;
    placed.blocks = static_cast<int>(cells.size());
    FindCompletedLines(cells, placed.rows, placed.columns);
    for (Block* cell : cells)
        cell->PlaceBlock(sprite, spriteTag);
    if (!placed.rows.empty())
        ClearRows(placed.rows);
    if (!placed.columns.empty())
        ClearColumns(placed.columns);
    return placed;
}

int GamePlay::ScorePopupIndex() const {
    return std::min(kScorePopupCell, BoardSize() - 1);
}

Engine::Vector3 GamePlay::ScorePopupPosition(const Placement& placed) const {
    auto anchored = [](const Block* b) {
        const Engine::Vector2 a = b->Owner()->Rect()->AnchoredPosition();
        return Engine::Vector3{a.x, a.y, b->Owner()->GetTransform().LocalPosition().z};
    };
    const int mid = ScorePopupIndex();
    Engine::Vector3 p;
    if (placed.Lines() == 1 && placed.rows.size() == 1) {
        p = anchored(GetEntireRow(placed.rows[0])[mid]);
        p.x = 0;
    } else if (placed.Lines() == 1) {
        p = anchored(GetEntireColumn(placed.columns[0])[mid]);
        p.y = 0;
    } else if (placed.Lines() >= 2) {
        p = anchored(GetEntireRow(mid)[mid]);
        p.x = 0;
        p.y = 0;
    }
    return p;
}

void GamePlay::HighlightRow(int rowId, const std::string& sprite, Engine::Color color) {
    // A line already lit is skipped, even when the sprite or colour differs; it can be lit anew
    // once StopHighlightingRow has removed its id.
    if (Contains(cachedHighlightingRows, rowId))
        return;
    for (Block* b : allRows[rowId])
        b->Highlight(sprite, color);
    cachedHighlightingRows.push_back(rowId);
}

void GamePlay::HighlightColumn(int columnId, const std::string& sprite, Engine::Color color) {
    if (Contains(cachedHighlightingColumns, columnId))
        return;
    for (Block* b : allColumns[columnId])
        b->Highlight(sprite, color);
    cachedHighlightingColumns.push_back(columnId);
}

void GamePlay::HighlightAllRows(const std::vector<int>& hittingRows, const std::string& sprite,
                                Engine::Color color) {
    for (int id : hittingRows)
        HighlightRow(id, sprite, color);
}

void GamePlay::HighlightAllColmns(const std::vector<int>& hittingColumns, const std::string& sprite,
                                  Engine::Color color) {
    for (int id : hittingColumns)
        HighlightColumn(id, sprite, color);
}

void GamePlay::StopHighlightingRow(int rowId) {
    // An id can outlast the grid: OnCellDestroyed empties the rows and columns but leaves the
    // highlight lists alone.
    if (rowId < 0 || rowId >= static_cast<int>(allRows.size()))
        return;
    for (Block* b : allRows[rowId])
        b->Reset();
    std::erase(cachedHighlightingRows, rowId);
}

void GamePlay::StopHighlightingColumn(int columnId) {
    if (columnId < 0 || columnId >= static_cast<int>(allColumns.size()))
        return;
    for (Block* b : allColumns[columnId])
        b->Reset();
    std::erase(cachedHighlightingColumns, columnId);
}

void GamePlay::StopHighlight() {
    // The calls erase from the cached list, not from the one being walked, so the loop stays
    // valid.
    for (int id : highlightingRows)
        StopHighlightingRow(id);
    for (int id : highlightingColumns)
        StopHighlightingColumn(id);
    highlightingRows.clear();
    highlightingColumns.clear();
}

// Excluded lines keep their highlight and their cached id. Both highlighting lists are emptied all
// the same, so the caller has to fill them again for a later stop to find those lines.
void GamePlay::StopHighlight(const std::vector<int>& excludingRows,
                             const std::vector<int>& excludingColumns) {
    for (int id : highlightingRows) {
        if (!Contains(excludingRows, id))
            StopHighlightingRow(id);
    }
    for (int id : highlightingColumns) {
        if (!Contains(excludingColumns, id))
            StopHighlightingColumn(id);
    }
    highlightingRows.clear();
    highlightingColumns.clear();
}

void GamePlay::PreviewLines(const std::vector<int>& rows, const std::vector<int>& columns,
                            const std::string& sprite, Engine::Color color) {
    HighlightAllRows(rows, sprite, color);
    HighlightAllColmns(columns, sprite, color);
    highlightingRows.insert(highlightingRows.end(), rows.begin(), rows.end());
    highlightingColumns.insert(highlightingColumns.end(), columns.begin(), columns.end());
}

void GamePlay::ClearRows(const std::vector<int>& rowIds) {
    for (int id : rowIds) {
        // The whole line is marked before its routine starts, so a game stored meanwhile records
        // these cells as free although they are still on screen.
        for (Block* cell : allRows[id])
            cell->clearPending = true;
        // The routine runs over many frames, in which a cell may be destroyed; references are held
        // instead of the grid's raw pointers. When a row and a column clear together, their
        // crossing cell is in both routines.
        std::vector<Engine::Ref<Block>> line(allRows[id].begin(), allRows[id].end());
        StartRoutine(ClearAllBlocks(std::move(line)));
    }
    int& lines = Session()->totalLinesCompleted;
    lines = Engine::AddSaturated(lines, static_cast<int>(rowIds.size()));
}

void GamePlay::ClearColumns(const std::vector<int>& columnIds) {
    for (int id : columnIds) {
        for (Block* cell : allColumns[id])
            cell->clearPending = true;
        std::vector<Engine::Ref<Block>> line(allColumns[id].begin(), allColumns[id].end());
        StartRoutine(ClearAllBlocks(std::move(line)));
    }
    int& lines = Session()->totalLinesCompleted;
    lines = Engine::AddSaturated(lines, static_cast<int>(columnIds.size()));
}

// The list is taken by value because the coroutine outlives the call that started it; a reference
// to the caller's vector would dangle.
Engine::Routine GamePlay::ClearAllBlocks(std::vector<Engine::Ref<Block>> allBlocks) {
    co_await ClearMiddleOut(std::move(allBlocks));
    co_await AfterLineCleared();
}

Engine::Routine GamePlay::AfterLineCleared() {
    co_await Engine::NextFrame();
}

Engine::Routine GamePlay::ClearMiddleOut(std::vector<Engine::Ref<Block>> allBlocks) {
    const int m = static_cast<int>(allBlocks.size());
    // The left half gets the extra cell of an odd line. With 9 cells, middle is 5 and the pairs
    // run 4 and 5, 3 and 6, down to 0 and 9, where 9 is out of range and skipped. With 8 cells
    // they run from 3 and 4 to 0 and 7.
    const int middle = m / 2 + m % 2;
    int left = middle - 1;
    int right = middle;
    for (int step = 0; step < middle; ++step) {
        if (left >= 0) {
            if (Block* b = allBlocks[left].Get())
                b->Clear();
        }
        if (right < m) {
            if (Block* b = allBlocks[right].Get())
                b->Clear();
        }
        co_await Engine::WaitSeconds(kClearStepSeconds);
        --left;
        ++right;
    }
}

void GamePlay::ResetGame() {
    if (BoardGenerator* generator = boardGenerator.Get())
        generator->ResetGame();
    // The grid holds raw pointers, so it is emptied in the same call that takes its cells down.
    allRows.clear();
    allColumns.clear();
    highlightingRows.clear();
    highlightingColumns.clear();
    cachedHighlightingRows.clear();
    cachedHighlightingColumns.clear();
    if (BlockShapesController* tray = blockShapeController.Get())
        tray->ResetGame();
}

std::vector<int> GamePlay::GetMiddleLinesFromGrid(int noOfLines) const {
    const int n = Session()->GetBoardSize();
    // The clamp keeps the lines on a small board. For 3 lines, a board of 9 gives 3, 4 and 5; a
    // board of 8 gives 2, 3 and 4; a board of 2 gives both its lines.
    const int k = std::clamp(noOfLines, 0, n);
    const int start = (n - k) / 2;
    std::vector<int> lines;
    for (int i = 0; i < k; ++i)
        lines.push_back(start + i);
    return lines;
}

void GamePlay::ClearBoardLinesForRescue() {
    const std::vector<int> lines = GetMiddleLinesFromGrid(3);
    if (allRows.empty())
        return;
    ClearRows(lines);
    ClearColumns(lines);
    const int cleared = 2 * static_cast<int>(lines.size());
    const int mid = ScorePopupIndex();
    const Engine::Vector3 pos = allRows[mid][mid]->Owner()->GetTransform().Position();
    Session()->AddScore(cleared, 0, pos);
    if (cleared >= 1)
        AudioController::Instance()->PlayLineBreakSound(cleared);
}

void GamePlay::PerfromRescueAction(GameOverReason reason) {
    BlockShapesController* tray = blockShapeController.Get();
    switch (reason) {
        case GameOverReason::GRID_FILLED:
            ClearBoardLinesForRescue();
            break;
        case GameOverReason::TIME_OVER:
            if (Session()->currentGameMode != GameMode::Timed)
                break;
            Session()->AddTime(kRescueSeconds);
            // After a time or bomb rescue, lines are cleared just when no tray piece fits; without
            // a tray the board stays as it is.
            if (tray != nullptr && !tray->CheckBlockShapeCanPlaced())
                ClearBoardLinesForRescue();
            break;
        case GameOverReason::BOMB_BLAST:
            RemoveCriticalBombs();
            if (tray != nullptr && !tray->CheckBlockShapeCanPlaced())
                ClearBoardLinesForRescue();
            break;
    }
}

// On a board without a free cell no bomb is placed.
void GamePlay::PlaceBombAtRandomPlace() {
    if (Block* cell = GetRandomEmptyBlock())
        cell->PlaceBomb(Session()->blastModeCounter());
}

Block* GamePlay::GetRandomEmptyBlock() const {
    std::vector<Block*> free;
    for (const auto& row : allRows)
        for (Block* b : row)
            if (b->isAvailable)
                free.push_back(b);
    // Returning here also leaves the game's random source untouched.
    if (free.empty())
        return nullptr;
    // Fisher-Yates with a generator seeded afresh from the game's one random source.
    const auto high = static_cast<std::uint64_t>(Engine::Random::Range(0, INT_MAX));
    // Two separate statements fix the order of the draws. Inside one expression the order would be
    // unspecified, and one seed could give different cells.
    const auto low = static_cast<std::uint64_t>(Engine::Random::Range(0, INT_MAX));
    Engine::SeededRandom generator((high << 32) ^ low);
    // The upper bound of Range is exclusive: with n cells left, one of 0 to n - 1 is swapped to
    // the end of the part still open.
    for (int n = static_cast<int>(free.size()); n >= 2; --n)
        std::swap(free[generator.Range(0, n)], free[n - 1]);
    return free.front();
}

std::vector<BombInfo> GamePlay::GetAllBombInfo() const {
    std::vector<BombInfo> bombs;
    for (const auto& row : allRows)
        for (const Block* b : row)
            if (b->isBomb)
                bombs.emplace_back(b->RowId(), b->ColumnId(), b->GetRemainingCounter());
    return bombs;
}

void GamePlay::RemoveCriticalBombs() {
    // Walks a copied list, so clearing a bomb cannot disturb the loop.
    for (const BombInfo& info : GetAllBombInfo()) {
        if (info.remainCounter < kCriticalBombCounter)
            allRows[info.rowId][info.columnId]->ClearBombExplicitly();
    }
}

// Measures the board from three corner cells and keeps the result while the frame, the first cell
// and the size stay the same. A board moved after the first query of a frame is measured again in
// the next one.
const GamePlay::Grid& GamePlay::CurrentGrid() const {
    const Engine::Scene* scene = Engine::Scene::Current();
    const std::uint64_t frame = scene == nullptr ? 0 : scene->FrameCount();
    const int n = BoardSize();
    const Block* origin = n > 0 && !allRows[0].empty() ? allRows[0][0] : nullptr;
    if (grid_.frame == frame && grid_.origin == origin && grid_.size == n)
        return grid_;
    grid_ = {frame, origin, n, {}, {}};
    if (origin == nullptr || origin->thisCollider.Get() == nullptr)
        return grid_;
    grid_.first = origin->thisCollider->WorldRect();
    if (n > 1) {
        const Engine::Rect right = allRows[0][n - 1]->thisCollider->WorldRect();
        const Engine::Rect below = allRows[n - 1][0]->thisCollider->WorldRect();
        // World y grows upwards and rows go down, so the two differences are taken in opposite
        // order and both steps come out positive. With 9 columns whose first and last left edges
        // are 880 apart, the step is 110.
        grid_.step = {(right.x - grid_.first.x) / static_cast<float>(n - 1),
                      (grid_.first.y - below.y) / static_cast<float>(n - 1)};
    }
    return grid_;
}

// Works out the one cell that could hold the point by division, then tests just that cell.
Block* GamePlay::GetHittingBlock(Engine::Vector2 world) const {
    const Grid& g = CurrentGrid();
    if (g.origin == nullptr)
        return nullptr;
    // The rectangle's y is its lower edge, while rows are counted down from the upper edge of row
    // 0.
    const float top = g.first.y + g.first.height;
    int column = 0;
    int row = 0;
    if (g.size > 1) {
        // Written as a negation so that a step that is not a number is turned away as well.
        if (!(g.step.x > 0.0f && g.step.y > 0.0f))
            return nullptr;  // a board squashed to nothing holds no point
        // floor sends a point just left of the board to column -1, where a bare cast would round
        // it to 0.
        column = static_cast<int>(std::floor((world.x - g.first.x) / g.step.x));
        row = static_cast<int>(std::floor((top - world.y) / g.step.y));
    }
    if (column < 0 || row < 0 || column >= g.size || row >= g.size)
        return nullptr;
    const Engine::Rect cell{g.first.x + static_cast<float>(column) * g.step.x,
                            g.first.y - static_cast<float>(row) * g.step.y, g.first.width,
                            g.first.height};
    Block* block = allRows[row][column];
    // A step includes the gap, so a point in a gap still gets an index. With cells of 100 and gaps
    // of 10, x = 105 gives column 0, whose rectangle ends at 100. Taken cells are turned away by
    // their disabled hit area.
    if (!cell.Contains(world) || !block->HitAreaEnabled() || !block->Owner()->ActiveInHierarchy())
        return nullptr;
    return block;
}

bool GamePlay::CellGrid(CellLattice& lattice) const {
    const Grid& g = CurrentGrid();
    if (g.origin == nullptr)
        return false;
    lattice.firstCentre = g.first.Center();
    lattice.cellSize = {g.first.width, g.first.height};
    // A board of one cell has no step; its own size stands in.
    lattice.step = g.size > 1 ? g.step : lattice.cellSize;
    return lattice.step.x > 0.0f && lattice.step.y > 0.0f;
}

void GamePlay::OnCellDestroyed(const Block* cell) {
    for (const auto& row : allRows) {
        if (std::find(row.begin(), row.end(), cell) != row.end()) {
            // Losing one cell drops the whole grid, as the index arithmetic allows no holes. The
            // return must follow at once, because the loop is walking the list just emptied.
            allRows.clear();
            allColumns.clear();
            return;
        }
    }
}

}  // namespace Tessera
