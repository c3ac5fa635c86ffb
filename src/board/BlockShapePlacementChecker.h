#pragma once

#include <cstdint>
#include <vector>

#include "board/BoardMask.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace Tessera {

class Block;
class BlockShape;
class GamePlay;

/// Answers whether a piece fits anywhere on the board (in some quarter turn where rotation is
/// allowed). The game asks the bit-mask check; the trial scan, which moves an invisible copy of
/// the piece over every free cell and hit-tests its blocks as a drop does, is kept as the
/// reference the fast check must always agree with. The checker sits in the board's space.
class BlockShapePlacementChecker : public Engine::Component {
public:
    std::vector<Engine::SceneObject*> activeBlocks;
    Engine::Ref<Engine::SceneObject> shapeClone;

    /// The board the pieces are tried on.
    virtual GamePlay* LineRules() const;

    bool CheckShapeCanbePlaced(const BlockShape& blockShape) const;
    /// The trial scan with a copy of the piece.
    bool CheckShapeCanbePlacedByScan(const BlockShape& blockShape);
    bool CheckCanPlaceShapeAtPosition(Engine::Vector3 blockPosition);
    Block* GetHittingBlock(const Engine::SceneObject* draggingBlock) const;

private:
    bool RotationAllowed() const;
    bool Scan();
    /// The board's free cells, read again only once a cell has changed.
    const BoardMask& Board(const GamePlay& rules) const;

    mutable BoardMask board_;
    mutable std::uint64_t boardChanges_ = ~std::uint64_t{0};
    mutable const void* boardRows_ = nullptr;
};

}  // namespace Tessera
