#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace Tessera {

class Block;
class GamePlay;
class GameSession;
struct ProgressData;

/// Builds the square grid of cells for the current mode around the centre of `blockRoot`,
/// optionally restoring the cells of a stored game, and hands it to the line rules.
class BoardGenerator : public Engine::Component {
public:
    /// The object under which the cells are created; its centre is the board's centre.
    Engine::Ref<Engine::SceneObject> blockRoot;
    /// The empty-cell sprite tag of the cell template.
    std::string defaultSpriteTag = "Empty";

    /// The line rules that take the grid (and through them the game it serves).
    virtual GamePlay* LineRules() const;

    void GenerateBoard(const ProgressData* progressData);
    void SetBlockStatus(Block& block, std::string_view statusData);
    float GetStartPointX(float blockSize, int rowSize) const;
    float GetStartPointY(float blockSize, int columnSize) const;
    Block* GetBlockInsideGrid();
    void ResetGame();

    /// Whether every cell status of stored rows has a flag and a tag ("False-B3").
    static bool IsWellFormedGridData(const std::vector<std::string>& gridData);
    /// The stored text of one cell and of one row.
    static std::string CellStatus(const Block& block);
    static std::string RowStatus(const std::vector<Block*>& row);

protected:
    /// A new cell under blockRoot.
    virtual Block* CreateCell();

private:
    GameSession* Session() const;
    float BlockSpace() const;
};

}  // namespace Tessera
