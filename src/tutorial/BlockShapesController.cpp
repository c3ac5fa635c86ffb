/*
 * Deals the tutorial's fixed pieces by overriding parts of the game's tray. The step number passed
 * to PrepareShapeContainer is stored first and then steers both the pool and the rotation. Pool
 * entries hold only positions in the piece list, so that list must be filled before the first deal
 * and keep its order while entries are pending.
 */
#include "tutorial/BlockShapesController.h"

#include "board/ShapeContainer.h"
#include "platform/SceneObject.h"
#include "platform/UIRect.h"
#include "tutorial/BlockShape.h"
#include "tutorial/GamePlay.h"
#include "tutorial/GamePlayUI.h"
#include "tutorial/TutorialLines.h"
#include "tween/TSTweenExtentions.h"

namespace Tessera::Tutorial {

Tessera::GamePlay* BlockShapesController::LineRules() const {
    return GamePlay::Instance();
}

Engine::Event<>& BlockShapesController::ShapePlacedEvent() const {
    return GamePlayUI::OnShapePlacedEvent;
}

void BlockShapesController::PrepareShapeContainer(int tutorialStep) {
    // Stored before the base call, because the overridden methods take no step argument and read
    // this field instead.
    currentTutorialStep = tutorialStep;
    Tessera::BlockShapesController::PrepareShapeContainer(nullptr);
}

void BlockShapesController::PrepareShapePool() {
    auto dealList = [this] {
        for (std::size_t i = 0; i < tutorialBlockShapes_1.size(); ++i)
            blockShapesPool.push_back({false, static_cast<int>(i)});
    };
    if (currentTutorialStep == kColumnStep) {
        blockShapesPool.clear();
        dealList();
        Invoke("ShowDragTip", kDragTipDelay, [this] { ShowDragTip(); });
    } else if (currentTutorialStep == kRowStep) {
        blockShapesPool.clear();
        // PrepareUpcomingShapes appends to this bag, so leftover column entries would otherwise
        // stay ahead of the row's list.
        upcomingBlockShapes.clear();
        ClearAllShapeContainers();
        dealList();
    }
}

void BlockShapesController::PrepareUpcomingShapes() {
    upcomingBlockShapes.insert(upcomingBlockShapes.end(), blockShapesPool.begin(),
                               blockShapesPool.end());
}

const BlockShapeInfo& BlockShapesController::Info(const PoolEntry& e) const {
    return tutorialBlockShapes_1[static_cast<std::size_t>(e.index)];
}

float BlockShapesController::DealtRotation() {
    return currentTutorialStep > kColumnStep ? kRowStepRotation : 0.0f;
}

Tessera::BlockShape* BlockShapesController::CreatePiece(const BlockShapeInfo& info,
                                                        bool isAdvance) {
    return Tessera::BlockShape::Create<BlockShape>(info, isAdvance, Owner());
}

void BlockShapesController::SlideIn(Engine::UIRect& piece) {
    // The piece is put 1500 units to the right at once, so it waits there during the 0.3 s delay
    // before its 0.5 s slide to x = 0.
    piece.SetAnchoredPosition3D({1500, 0, 0});
    TSTweenExtentions::AnchorX(piece, 0, 0.5f)->SetDelay(0.3f)->SetEase(Ease::EaseOut);
}

void BlockShapesController::ShowDragTip() {
    GamePlayUI* ui = GamePlayUI::InstanceIfExists();
    if (Engine::SceneObject* hand = ui == nullptr ? nullptr : ui->shapeDragHandImage.Get())
        hand->SetActive(true);
}

void BlockShapesController::ClearAllShapeContainers() {
    for (const auto& ref : allShapeContainers) {
        if (Tessera::ShapeContainer* container = ref.Get())
            container->Reset();
    }
}

}  // namespace Tessera::Tutorial
