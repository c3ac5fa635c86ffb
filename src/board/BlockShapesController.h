#pragma once

#include <vector>

#include "board/BlockShapeInfo.h"
#include "board/ShapeInfo.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace Engine {
class UIRect;
}

namespace Tessera {

class BlockShape;
class BlockShapePlacementChecker;
class GamePlay;
class GameSession;
class ShapeContainer;
struct ProgressData;

/// The tray: deals weighted pieces from a shuffled bag into its containers, refills them after
/// placements, restores a stored tray, and after every placement dims the pieces that fit
/// nowhere and reports the end of the game when none fits.
class BlockShapesController : public Engine::Component {
public:
    /// One copy of a catalogue kind in the spawn pool.
    struct PoolEntry {
        bool isAdvanceShape = false;
        int index = 0;
        bool operator==(const PoolEntry&) const = default;
    };

    std::vector<Engine::Ref<ShapeContainer>> allShapeContainers;
    std::vector<Engine::Ref<Engine::SceneObject>> allRotaionGameObject;
    Engine::Ref<BlockShapePlacementChecker> blockShapePlacementChecker;
    std::vector<PoolEntry> blockShapesPool;
    std::vector<PoolEntry> upcomingBlockShapes;
    Engine::Vector3 shapeInactiveScale = Engine::Vector3::One();
    bool hasInitialized = false;
    int totalShapesPlaced = 0;

    /// Opacity of a piece that fits nowhere.
    static constexpr float kUnfitOpacity = 0.5f;
    /// Stored once the bomb tip has been offered.
    static constexpr const char* kBombTipKey = "bombTip";

    /// The board the tray deals for; the game it serves is that board's.
    virtual GamePlay* LineRules() const;
    GameSession* Session() const;

    void PrepareShapeContainer(const ProgressData* progressData = nullptr);
    /// The kinds a fresh bag is made of, each weighted by its spawn probability (once).
    virtual void PrepareShapePool();
    /// The bag grows by the pool, shuffled.
    virtual void PrepareUpcomingShapes();
    void FillAllShapeContainers(const std::vector<ShapeInfo>& currentShapesInfo);
    std::vector<ShapeInfo> GetCurrentShapesInfo() const;
    int GetTotalShapesPlaced() const { return totalShapesPlaced; }
    void ResetGame();

    BlockShape* GetBlockShape();
    BlockShape* GetSingleBlockShape();
    BlockShape* GetBlockShape(const BlockShapeInfo& info, bool isAdvance, float rotation);
    void FillShapeInContainer(ShapeContainer& shapeContainer, bool isSingle);
    void FillShapeInContainer(ShapeContainer& shapeContainer, const BlockShapeInfo* info,
                              bool isAdvance, float rotation);
    void FillAllShapeContainers();
    void FillAllShapeContainersSingle();
    void FillLastShapeContainer();
    void ReorderShapeContainer();
    bool IsAllShapeContainerEmpty() const;
    void UpdateShapeContainers();
    void fillShapeContainers();
    void rotationObjectShow();

    bool CheckBlockShapeCanPlaced();
    void CheckAllShapesCanbePlaced();

    void GamePlayUI_OnShapePlacedEvent();

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    /// The event after which the tray refills: the session's placement event.
    virtual Engine::Event<>& ShapePlacedEvent() const;
    /// The template a pool entry stands for.
    virtual const BlockShapeInfo& Info(const PoolEntry& e) const;
    /// The rotation a dealt piece gets: a random quarter turn.
    virtual float DealtRotation();
    /// A new piece of the kind under the tray.
    virtual BlockShape* CreatePiece(const BlockShapeInfo& info, bool isAdvance);
    /// A freshly dealt piece moves into its container: up from below, a little past, back.
    virtual void SlideIn(Engine::UIRect& piece);

private:
    BlockShape* MakePiece(const PoolEntry& e);
    void PutInContainer(ShapeContainer& container, BlockShape* piece);
};

}  // namespace Tessera
