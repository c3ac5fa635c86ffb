#pragma once

#include "board/Block.h"

namespace Tessera::Tutorial {

/// A tutorial board cell: a game cell whose clear ends bright white, and which accepts pieces
/// only while its step opens it.
class Block : public Tessera::Block {
public:
    Tessera::GamePlay* LineRules() const override;
    Engine::Color ClearedCellColor() const override { return Engine::Color::White(); }

    /// Opens the cell to pieces (hit area on, full white) or closes it (hit area off, faint).
    void SetAccepting(bool accepting);
    static constexpr float kClosedOpacity = 0.3f;
};

}  // namespace Tessera::Tutorial
