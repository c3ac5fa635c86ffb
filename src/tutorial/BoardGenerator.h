#pragma once

#include "board/BoardGenerator.h"

namespace Tessera::Tutorial {

/// Builds the tutorial board from the tutorial record as the game's generator does (never
/// from a stored game), with every cell closed, and opens the line each step teaches.
class BoardGenerator : public Tessera::BoardGenerator {
public:
    Tessera::GamePlay* LineRules() const override;

    void GenerateBoard();
    /// Step 1 opens the middle column and shows the highlight frame; step 2 closes the column
    /// and opens the middle row (the centre cell ends open), turning the frame a quarter.
    void UpdateBoardForTutorial(int step);

protected:
    Tessera::Block* CreateCell() override;
};

}  // namespace Tessera::Tutorial
