#include "board/BoardGenerator.h"

#include <algorithm>
#include <cctype>

#include "board/Block.h"
#include "board/BoardLook.h"
#include "board/GamePlay.h"
#include "board/GameSession.h"
#include "board/ProgressData.h"
#include "platform/Image.h"
#include "platform/SceneObject.h"
#include "platform/UIRect.h"

namespace Tessera {

namespace {
// Empty parts are kept: "a,,b" gives three parts and an empty text gives one empty part, so
// parts[0] exists for any input. The parts are views into the text, which has to outlive them.
std::vector<std::string_view> Split(std::string_view text, char sep) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(sep, start);
        if (at == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// A cell its line's clearing routine has yet to reach is already gone from the game. Appended
// in place: a save writes every cell of the board.
void AppendCellStatus(std::string& out, const Block& block) {
    const bool free = block.clearPending || block.isAvailable;
    out += free ? "True-" : "False-";
    out += block.clearPending ? block.defaultSpriteTag : block.assignedSpriteTag;
}

}  // namespace

GamePlay* BoardGenerator::LineRules() const {
    return GamePlay::Instance();
}

GameSession* BoardGenerator::Session() const {
    return LineRules()->Session();
}

float BoardGenerator::BlockSpace() const {
    return Session()->currentModeSettings->blockSpace;
}

// The x of the first cell's centre: half the board's width less half a cell, to the left. Three
// cells of 100 with gaps of 10 span 320, so the centres are at -110, 0 and 110.
float BoardGenerator::GetStartPointX(float blockSize, int rowSize) const {
    const float g = BlockSpace();
    return -((rowSize * blockSize + g * (rowSize - 1)) * 0.5f - blockSize * 0.5f);
}

// Positive, unlike x: row 0 is the top row, and GenerateBoard steps y downwards from here.
float BoardGenerator::GetStartPointY(float blockSize, int columnSize) const {
    const float g = BlockSpace();
    return (columnSize * blockSize + g * (columnSize - 1)) * 0.5f - blockSize * 0.5f;
}

Block* BoardGenerator::CreateCell() {
    return Block::CreateCell(blockRoot.Get(), defaultSpriteTag);
}

Block* BoardGenerator::GetBlockInsideGrid() {
    Block* cell = CreateCell();
    cell->Owner()->GetTransform().SetLocalScale(Engine::Vector3::One());
    return cell;
}

void BoardGenerator::GenerateBoard(const ProgressData* progressData) {
    GameSession* ui = Session();
    GamePlay* gamePlay = LineRules();
    const int n = ui->GetBoardSize();
    const float s = ui->currentModeSettings->blockSize;
    const float step = s + BlockSpace();
    const float x0 = GetStartPointX(s, n);
    const float y0 = GetStartPointY(s, n);

    // Only the pointers are dropped here; the objects of an earlier board go through ResetGame.
    gamePlay->allRows.clear();
    gamePlay->allColumns.clear();
    const std::string emptySprite = BoardLook::BlockSprite(defaultSpriteTag);

    float y = y0;
    for (int r = 0; r < n; ++r) {
        std::vector<Block*> row;
        float x = x0;
        for (int c = 0; c < n; ++c) {
            Block* cell = GetBlockInsideGrid();
            Engine::SceneObject* obj = cell->Owner();
            Engine::UIRect* rect = obj->Rect();
            rect->SetAnchoredPosition({x, y});
            rect->SetSize({s, s});
            cell->thisCollider->SetSize({s, s});
            obj->GetComponent<Engine::Image>()->SetSprite(emptySprite);
            obj->SetName("block-" + std::to_string(r) + std::to_string(c));
            obj->SetActive(true);
            cell->SetBlockLocation(r, c);
            cell->assignedSpriteTag = defaultSpriteTag;
            row.push_back(cell);
            x += step;
        }
        gamePlay->allRows.push_back(std::move(row));
        y -= step;
    }

    if (progressData != nullptr) {
        const auto& grid = progressData->gridData;
        // Both loops stop at the shorter of the stored grid and the board: surplus stored cells
        // are ignored, and cells without a stored status stay empty.
        for (std::size_t i = 0; i < grid.size() && static_cast<int>(i) < n; ++i) {
            const auto parts = Split(grid[i], ',');
            for (std::size_t j = 0; j < parts.size() && static_cast<int>(j) < n; ++j)
                SetBlockStatus(*gamePlay->allRows[i][j], parts[j]);
        }
        for (const BombInfo& bomb : progressData->allBombInfo) {
            // A stored cell outside this board is skipped rather than read out of bounds.
            if (bomb.rowId < 0 || bomb.rowId >= n || bomb.columnId < 0 || bomb.columnId >= n)
                continue;
            gamePlay->allRows[bomb.rowId][bomb.columnId]->PlaceBomb(bomb.remainCounter);
        }
    }
    // Comes after allRows is complete, because the columns are built from it; until this call
    // allColumns is empty.
    gamePlay->OnBoardGridReady();
}

void BoardGenerator::SetBlockStatus(Block& block, std::string_view statusData) {
    const auto parts = Split(statusData, '-');
    // A status without a tag is malformed; stored games are checked before they get here.
    if (parts.size() < 2)
        return;
    // The flag says whether the cell is free, so "True-Empty" leaves the cell as generated, while
    // "False-B3" places a block with tag B3.
    if (EqualsNoCase(parts[0], "True"))
        return;
    block.PlaceBlock(std::string(parts[1]));
}

void BoardGenerator::ResetGame() {
    Engine::SceneObject* root = blockRoot.Get();
    if (root == nullptr)
        return;
    // A Destroy that took the child out of the list at once would make this forward index skip
    // every second child.
    for (std::size_t i = 0; i < root->ChildCount(); ++i) {
        Engine::SceneObject* child = root->Child(i);
        // Hidden at once so that nothing draws or dumps the old board until it is destroyed.
        child->SetActive(false);
        child->Destroy();
    }
}

// Looks for the dash alone, not at the flag's word or the grid's size. No rows at all pass; an
// empty row fails, since it splits into one cell without a tag.
bool BoardGenerator::IsWellFormedGridData(const std::vector<std::string>& gridData) {
    for (const std::string& row : gridData) {
        for (std::string_view cell : Split(row, ',')) {
            if (Split(cell, '-').size() < 2)
                return false;
        }
    }
    return true;
}

std::string BoardGenerator::CellStatus(const Block& block) {
    std::string out;
    AppendCellStatus(out, block);
    return out;
}

std::string BoardGenerator::RowStatus(const std::vector<Block*>& row) {
    std::string out;
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (i > 0)
            out += ',';
        AppendCellStatus(out, *row[i]);
    }
    return out;
}

}  // namespace Tessera
