#include "board/BlockShapePlacementChecker.h"

#include <algorithm>

#include "board/Block.h"
#include "board/BlockShape.h"
#include "board/BoardMask.h"
#include "board/GamePlay.h"
#include "board/GameSession.h"
#include "platform/Image.h"
#include "platform/SceneObject.h"
#include "platform/UIRect.h"

namespace Tessera {

using Engine::SceneObject;
using Engine::Vector3;

GamePlay* BlockShapePlacementChecker::LineRules() const {
    return GamePlay::Instance();
}

bool BlockShapePlacementChecker::RotationAllowed() const {
    return LineRules()->Session()->AllowRotaionInGame();
}

const BoardMask& BlockShapePlacementChecker::Board(const GamePlay& rules) const {
    const auto& rows = rules.allRows;
    if (Block::CellChanges() != boardChanges_ || &rows != boardRows_) {
        board_ = BoardMask::FromGrid(rows);
        boardChanges_ = Block::CellChanges();
        boardRows_ = &rows;
    }
    return board_;
}

bool BlockShapePlacementChecker::CheckShapeCanbePlaced(const BlockShape& blockShape) const {
    const GamePlay* rules = LineRules();
    const BoardMask& board = Board(*rules);
    if (!rules->Session()->AllowRotaionInGame())
        return board.Fits(
            blockShape.Mask(ShapeMask::QuarterOf(blockShape.GetTransform().LocalEulerAngles().z)));
    for (const int q : blockShape.DistinctTurns()) {
        if (board.Fits(blockShape.Mask(q)))
            return true;
    }
    return false;
}

bool BlockShapePlacementChecker::CheckShapeCanbePlacedByScan(const BlockShape& blockShape) {
    activeBlocks.clear();
    Engine::Scene& scene = Owner()->GetScene();
    const SceneObject* piece = blockShape.Owner();
    SceneObject* clone = scene.CreateObject(piece->Name());
    clone->GetTransform().SetPosition({0, 0, 0});
    clone->SetParent(Owner());
    clone->GetTransform().SetLocalScale(Vector3::One());
    clone->GetTransform().SetLocalEulerAngles(piece->GetTransform().LocalEulerAngles());
    shapeClone = clone;
    for (std::size_t i = 0; i < piece->ChildCount(); ++i) {
        const SceneObject* block = piece->Child(i);
        SceneObject* copy = scene.CreateObject(block->Name(), clone);
        auto* rect = copy->AddComponent<Engine::UIRect>();
        rect->SetAnchoredPosition(block->Rect()->AnchoredPosition());
        rect->SetSize(block->Rect()->Size());
        copy->GetTransform().SetLocalEulerAngles(block->GetTransform().LocalEulerAngles());
        copy->SetActive(block->ActiveSelf());
        // Holes are copied as inactive children but stay out of this list, so they never need a
        // cell.
        if (copy->ActiveSelf())
            activeBlocks.push_back(copy);
    }

    bool found = false;
    if (!RotationAllowed()) {
        found = Scan();
    } else {
        for (int r = 0; r < 4 && !found; ++r) {
            clone->GetTransform().SetLocalEulerAngles({0, 0, 90.0f * r});
            found = Scan();
        }
    }
    clone->SetActive(false);
    clone->Destroy();
    shapeClone.Reset();
    // The list holds raw pointers to the clone's children, so it must not outlive the clone.
    activeBlocks.clear();
    return found;
}

bool BlockShapePlacementChecker::Scan() {
    for (const auto& row : LineRules()->allRows) {
        for (const Block* cell : row) {
            if (cell->isAvailable &&
                CheckCanPlaceShapeAtPosition(cell->Owner()->GetTransform().Position()))
                return true;
        }
    }
    return false;
}

// Moves the clone so that its first active block lies on the given point. Any fit puts that block
// on some free cell, so trying the free cells alone covers every placement.
bool BlockShapePlacementChecker::CheckCanPlaceShapeAtPosition(Vector3 blockPosition) {
    SceneObject* clone = shapeClone.Get();
    if (clone == nullptr || activeBlocks.empty())
        return false;
    // Offset from first block to root: with the root at x 50 and the block at x 20, d is 30, and a
    // cell at x 100 puts the root at 130.
    const Vector3 d = clone->GetTransform().Position() - activeBlocks[0]->GetTransform().Position();
    clone->GetTransform().SetPosition(blockPosition + d);
    std::vector<const Block*> hits;
    for (const SceneObject* block : activeBlocks) {
        const Block* cell = GetHittingBlock(block);
        if (cell == nullptr || std::find(hits.begin(), hits.end(), cell) != hits.end())
            return false;
        hits.push_back(cell);
    }
    return true;
}

Block* BlockShapePlacementChecker::GetHittingBlock(const SceneObject* draggingBlock) const {
    return LineRules()->GetHittingBlock(draggingBlock->GetTransform().Position().XY());
}

}  // namespace Tessera
