#pragma once

#include <array>
#include <string>
#include <vector>

#include "board/Block.h"
#include "board/BlockShapeInfo.h"
#include "board/MomentSettings.h"
#include "board/ShapeMask.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Pointer.h"
#include "platform/Ref.h"

namespace Tessera {

class GamePlay;
class GameSession;
struct GameModeSettings;

/// One piece: a small grid of blocks made from a catalogue template, resting scaled down in a
/// tray container. Pressed and dragged over the board it previews the cells it would take and
/// the lines it would complete; released over free cells it is placed, else it flies back.
class BlockShape : public Engine::Component, public Engine::PointerHandler {
public:
    int rowSize = 0;
    int columnSize = 0;
    std::vector<Engine::Ref<Block>> highlightingBlocks;
    bool shouldDrag = false;
    std::string spriteTag;
    bool isAdvanceShape = false;
    std::string thisBlockSprite;
    Engine::Color thisBlockColor = Engine::Color::White();
    float pointerDownTime = 0.0f;
    std::vector<Engine::SceneObject*> activeBlocks;
    float dragOffset = 1.0f;

    /// Seconds a press may last and still count as a quick tap that turns the piece.
    static constexpr float kQuickTapSeconds = 0.3f;

    /// Builds a piece object of the template under the parent (named like the template), its
    /// piece component of type Shape (a BlockShape or a variant of it).
    template <class Shape = BlockShape>
    static Shape* Create(const BlockShapeInfo& info, bool isAdvance, Engine::SceneObject* parent) {
        Shape* shape = NewPieceObject(info, parent)->AddComponent<Shape>();
        shape->FinishPiece(info, isAdvance);
        return shape;
    }

    /// The board the piece is dropped on; the game it serves is that board's.
    virtual GamePlay* LineRules() const;
    GameSession* Session() const;
    const GameModeSettings& Mode() const;
    /// Whether the game the piece serves has begun to end.
    bool GameHasEnded() const;

    const BlockShapeTemplate& Template() const { return template_; }
    /// The blocks in a quarter turn (counter-clockwise), for the fast fit check.
    const ShapeMask& Mask(int quarterTurns) const { return masks_[quarterTurns & 3]; }
    /// The quarter turns whose blocks differ from every earlier turn's (a square has one).
    const std::vector<int>& DistinctTurns() const { return distinctTurns_; }

    void SetSpriteTag(std::string tag) { spriteTag = std::move(tag); }
    void PrepareBlockShape();
    float GetStartPointX(float blockSize, int rowSize) const;
    float GetStartPointY(float blockSize, int columnSize) const;
    Engine::SceneObject* GetBlockInsideGrid(int index) const;

    void OnPointerDown(const Engine::PointerEvent& e) override;
    void OnBeginDrag(const Engine::PointerEvent& e) override;
    void OnDrag(const Engine::PointerEvent& e) override;
    /// A piece follows the pointer's position only.
    bool NeedsDragTarget() const override { return false; }
    void OnPointerUp(const Engine::PointerEvent& e) override;

    /// The free cells under the piece's blocks (or, where the moments allow it, under the
    /// nearest spot it snaps to) and the lines they would complete, into the scratch lists;
    /// false (and no highlight left) when a block has none or two share one.
    bool FindCellsUnderBlocks();
    /// World units from the finger up to the piece's centre while it is dragged: the mode's
    /// lift, or more where the moments keep the whole piece above the finger.
    float DragLift() const;
    bool CheckCanPlaceShape();
    bool TryPlacingShape();
    Block* GetHittingBlock(const Engine::SceneObject* draggingBlock) const;
    void StopHighlight();
    void StopHighlight(const std::vector<Block*>& excludingList);
    void CheckForShapeRotation();
    void ResetShapeWithAddRotation();
    void ResetShape();

protected:
    void OnFirstUpdate() override;
    void OnDestroyed() override;

private:
    static Engine::SceneObject* NewPieceObject(const BlockShapeInfo& info,
                                               Engine::SceneObject* parent);
    void FinishPiece(const BlockShapeInfo& info, bool isAdvance);
    const MomentSettings& Moments() const;
    /// The free cells under the blocks moved by the offset, into hits_.
    bool CellsUnderBlocksAt(Engine::Vector2 offset);
    /// The nearest spot within the snap distance where every block has its own free cell.
    bool SnapCellsUnderBlocks();
    Block::GhostLook ghostLook_;
    // Reused every drag frame, so a drag allocates nothing.
    std::vector<Block*> hits_;
    std::vector<int> rows_;
    std::vector<int> columns_;
    Engine::Vector3 PointerWorld(Engine::Vector2 screen) const;
    void CollectActiveBlocks();

    BlockShapeTemplate template_;
    Engine::Vector2 lastPointerScreen_;
    std::array<ShapeMask, 4> masks_{};
    std::vector<int> distinctTurns_;
};

}  // namespace Tessera
