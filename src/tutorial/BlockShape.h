#pragma once

#include "board/BlockShape.h"

namespace Tessera::Tutorial {

/// A tutorial piece: a game piece dropped on the tutorial board, whose first drag also puts
/// the hand tip away.
class BlockShape : public Tessera::BlockShape {
public:
    Tessera::GamePlay* LineRules() const override;
    void OnBeginDrag(const Engine::PointerEvent& e) override;
};

}  // namespace Tessera::Tutorial
