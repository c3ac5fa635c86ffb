#pragma once

#include <vector>

#include "board/BlockShapeInfo.h"
#include "board/BlockShapesController.h"

namespace Tessera::Tutorial {

/// The tutorial tray: the game's tray dealing a fixed list in order, unshuffled and without
/// bombs, upright for the column and turned a quarter for the row, sliding each piece in from
/// the right. Its pool entries index `tutorialBlockShapes_1`.
class BlockShapesController : public Tessera::BlockShapesController {
public:
    /// The pieces in the order they are dealt (from the settings asset when the tutorial
    /// starts), and a second list, authored but not dealt.
    std::vector<BlockShapeInfo> tutorialBlockShapes_1;
    std::vector<BlockShapeInfo> tutorialBlockShapes_2;
    int currentTutorialStep = 1;

    /// Seconds after the start before the hand tip shows.
    static constexpr float kDragTipDelay = 1.0f;

    Tessera::GamePlay* LineRules() const override;

    /// Deals for the step: the pool and bag of the step, then every empty container filled.
    void PrepareShapeContainer(int tutorialStep);
    /// Step 1: the pool is the list, and the hand tip is due; step 2: the tray starts over
    /// with the list; other steps keep the pool.
    void PrepareShapePool() override;
    /// The bag grows by the pool, in list order.
    void PrepareUpcomingShapes() override;
    void ShowDragTip();
    /// Every container's piece is destroyed.
    void ClearAllShapeContainers();

protected:
    Engine::Event<>& ShapePlacedEvent() const override;
    const BlockShapeInfo& Info(const PoolEntry& e) const override;
    float DealtRotation() override;
    Tessera::BlockShape* CreatePiece(const BlockShapeInfo& info, bool isAdvance) override;
    void SlideIn(Engine::UIRect& piece) override;
};

}  // namespace Tessera::Tutorial
