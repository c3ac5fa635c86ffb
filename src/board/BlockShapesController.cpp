/*
 * Deals pieces into the tray containers and keeps the tray in step with the game. The mode's
 * catalogues are expanded into a weighted pool, shuffled copies of the pool form a queue, and each
 * piece dealt is taken from the queue's front, given a rotation and slid into an empty container.
 * A placed piece raises an event that, after short delays, refills the tray and then checks
 * whether a remaining piece fits, asking the session for a rescue if none does.
 * PrepareShapeContainer has to run before dealing, and ResetGame before the pool can be built for
 * another mode.
 */
#include "board/BlockShapesController.h"

#include <climits>
#include <cmath>

#include "board/BlockShape.h"
#include "board/BlockShapePlacementChecker.h"
#include "board/GamePlay.h"
#include "board/GameSession.h"
#include "board/ProgressData.h"
#include "board/ShapeContainer.h"
#include "platform/Log.h"
#include "platform/Math.h"
#include "platform/PreferenceStore.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/UIGroup.h"
#include "platform/UIRect.h"
#include "shell/Screens.h"
#include "tween/TSTweenExtentions.h"

namespace Tessera {

using Engine::SceneObject;

GamePlay* BlockShapesController::LineRules() const {
    return GamePlay::Instance();
}

GameSession* BlockShapesController::Session() const {
    return LineRules()->Session();
}

// OnEnabled and OnDisabled both reach the event through here, so attaching and detaching concern
// the same one.
Engine::Event<>& BlockShapesController::ShapePlacedEvent() const {
    return GameSession::OnShapePlacedEvent;
}

void BlockShapesController::OnCreated() {
    if (!blockShapePlacementChecker)
        blockShapePlacementChecker = GetComponent<BlockShapePlacementChecker>();
}

void BlockShapesController::OnEnabled() {
    ShapePlacedEvent().Attach([this] { GamePlayUI_OnShapePlacedEvent(); }, this);
}

void BlockShapesController::OnDisabled() {
    ShapePlacedEvent().DetachOwner(this);
}

// A pool entry is only a catalogue flag and an index, so it stays meaningful only while the
// catalogues keep the order they had when the pool was built.
const BlockShapeInfo& BlockShapesController::Info(const PoolEntry& e) const {
    const GamePlaySettings& settings = Session()->GetGamePlaySettings();
    return e.isAdvanceShape ? settings.advancedBlockShapesInfo[e.index]
                            : settings.standardBlockShapesInfo[e.index];
}

// Sets up the tray for a new game, or for a saved one when progress is given. The inactive scale
// and the pool must be ready before any container is filled, because PutInContainer and
// GetBlockShape read them.
void BlockShapesController::PrepareShapeContainer(const ProgressData* progressData) {
    const float k = Session()->currentModeSettings->shapeInactiveSize;
    shapeInactiveScale = {k, k, k};
    PrepareShapePool();
    PrepareUpcomingShapes();
    if (progressData != nullptr) {
        FillAllShapeContainers(progressData->currentShapesInfo);
        totalShapesPlaced = progressData->totalShapesPlaced;
    } else {
        // A fresh game counts its own drops: the bombs of Blast come every so many of them.
        totalShapesPlaced = 0;
        for (const auto& container : allShapeContainers) {
            if (ShapeContainer* c = container.Get())
                FillShapeInContainer(*c, false);
        }
    }
}

// Puts each catalogue entry into the pool as many times as its weight: weights 3, 0 and 2 give
// five entries, three of index 0 and two of index 2. Later calls do nothing until ResetGame clears
// hasInitialized.
void BlockShapesController::PrepareShapePool() {
    if (hasInitialized)
        return;
    GameSession* ui = Session();
    const GamePlaySettings& settings = ui->GetGamePlaySettings();
    auto add = [this](const std::vector<BlockShapeInfo>& catalogue, bool advance) {
        for (std::size_t i = 0; i < catalogue.size(); ++i) {
            for (int n = 0; n < catalogue[i].spawnProbability; ++n)
                blockShapesPool.push_back({advance, static_cast<int>(i)});
        }
    };
    if (ui->currentModeSettings->standardShapeAllowed)
        add(settings.standardBlockShapesInfo, false);
    if (ui->currentModeSettings->advancedShapeAllowed)
        add(settings.advancedBlockShapesInfo, true);
    hasInitialized = true;
}

// Appends one whole copy of the pool to the queue, then shuffles everything in it, including
// entries still waiting from before. Over one copy each entry therefore turns up exactly as often
// as its weight says.
void BlockShapesController::PrepareUpcomingShapes() {
    upcomingBlockShapes.insert(upcomingBlockShapes.end(), blockShapesPool.begin(),
                               blockShapesPool.end());
    // Each shuffle gets a generator of its own, seeded from the game's one random source.
    const auto high = static_cast<std::uint64_t>(Engine::Random::Range(0, INT_MAX));
    const auto low = static_cast<std::uint64_t>(Engine::Random::Range(0, INT_MAX));
    Engine::SeededRandom generator((high << 32) ^ low);
    // Walks down from the end, swapping a randomly picked entry into the last open slot; a queue
    // of one or none needs no swap.
    for (int n = static_cast<int>(upcomingBlockShapes.size()); n >= 2; --n) {
        const int j = generator.Range(0, n);
        std::swap(upcomingBlockShapes[j], upcomingBlockShapes[n - 1]);
    }
}

float BlockShapesController::DealtRotation() {
    return 90.0f * static_cast<float>(Engine::Random::Range(0, 4));
}

BlockShape* BlockShapesController::MakePiece(const PoolEntry& e) {
    return GetBlockShape(Info(e), e.isAdvanceShape, DealtRotation());
}

// Takes the next piece from the queue, refilling it when it has run out. If it is still empty
// after the refill, the pool itself is empty and the result is null, which callers must handle.
BlockShape* BlockShapesController::GetBlockShape() {
    if (upcomingBlockShapes.empty())
        PrepareUpcomingShapes();
    if (upcomingBlockShapes.empty()) {
        Engine::Log::Warning("The spawn pool of this mode is empty: no piece to deal");
        return nullptr;
    }
    // Copied by value, since the erase below would invalidate a reference to the front.
    const PoolEntry e = upcomingBlockShapes.front();
    BlockShape* piece = MakePiece(e);
    upcomingBlockShapes.erase(upcomingBlockShapes.begin());
    return piece;
}

// Uses the first pool entry each time and leaves the queue alone, so repeated calls give the same
// shape, differing only in rotation.
BlockShape* BlockShapesController::GetSingleBlockShape() {
    if (blockShapesPool.empty()) {
        Engine::Log::Warning("The spawn pool of this mode is empty: no piece to deal");
        return nullptr;
    }
    return MakePiece(blockShapesPool.front());
}

BlockShape* BlockShapesController::GetBlockShape(const BlockShapeInfo& info, bool isAdvance,
                                                 float rotation) {
    BlockShape* piece = CreatePiece(info, isAdvance);
    piece->GetTransform().SetLocalEulerAngles({0, 0, rotation});
    piece->PrepareBlockShape();
    return piece;
}

// Hands the piece over to the container and shrinks it to the tray size. The caller makes sure the
// container is empty, as an earlier piece would simply lose its reference here.
void BlockShapesController::PutInContainer(ShapeContainer& container, BlockShape* piece) {
    piece->Owner()->SetParent(container.blockParent.Get());
    container.blockShape = piece;
    piece->GetTransform().SetLocalScale(shapeInactiveScale);
}

BlockShape* BlockShapesController::CreatePiece(const BlockShapeInfo& info, bool isAdvance) {
    return BlockShape::Create(info, isAdvance, Owner());
}

// Starts the piece far below its slot, overshoots to 60 and settles at 0. With the 0.3 s delay,
// the 0.4 s rise and the 0.2 s drop, it comes to rest after about 0.9 s.
void BlockShapesController::SlideIn(Engine::UIRect& rect) {
    rect.SetAnchoredPosition3D({0, -1000, 0});
    Engine::Ref<Engine::UIRect> ref(&rect);
    TSTweenExtentions::AnchorY(rect, 60, 0.4f)
        ->SetDelay(0.3f)
        ->SetEase(Ease::EaseOut)
        ->OnComplete([ref] {
            // The piece may be destroyed while the first tween runs, so the rect is looked up
            // again through the reference.
            if (Engine::UIRect* r = ref.Get())
                TSTweenExtentions::AnchorY(*r, 0, 0.2f)->SetEase(Ease::EaseOut);
        });
}

// An occupied container is left as it is, so callers may run this over the whole tray without
// replacing pieces.
void BlockShapesController::FillShapeInContainer(ShapeContainer& shapeContainer, bool isSingle) {
    if (!shapeContainer.IsEmpty())
        return;
    BlockShape* piece = isSingle ? GetSingleBlockShape() : GetBlockShape();
    if (piece == nullptr)
        return;
    PutInContainer(shapeContainer, piece);
    SlideIn(*piece->Owner()->Rect());
}

void BlockShapesController::FillShapeInContainer(ShapeContainer& shapeContainer,
                                                 const BlockShapeInfo* info, bool isAdvance,
                                                 float rotation) {
    if (info == nullptr || !shapeContainer.IsEmpty())
        return;
    BlockShape* piece = GetBlockShape(*info, isAdvance, rotation);
    PutInContainer(shapeContainer, piece);
    SlideIn(*piece->Owner()->Rect());
}

// Restores a saved tray, matching saved entries to containers by index. An entry with an empty or
// unknown name finds no catalogue entry, and its container gets no piece.
void BlockShapesController::FillAllShapeContainers(
    const std::vector<ShapeInfo>& currentShapesInfo) {
    const GamePlaySettings& settings = Session()->GetGamePlaySettings();
    for (std::size_t i = 0; i < currentShapesInfo.size() && i < allShapeContainers.size(); ++i) {
        ShapeContainer* container = allShapeContainers[i].Get();
        if (container == nullptr)
            continue;
        const ShapeInfo& saved = currentShapesInfo[i];
        const auto& catalogue = saved.isAdvanceShape ? settings.advancedBlockShapesInfo
                                                     : settings.standardBlockShapesInfo;
        const BlockShapeInfo* info = nullptr;
        for (const BlockShapeInfo& entry : catalogue) {
            if (!saved.shapeName.empty() && entry.blockShape.name == saved.shapeName) {
                info = &entry;
                break;
            }
        }
        FillShapeInContainer(*container, info, saved.isAdvanceShape, saved.shapeRotation);
    }
    // Called only to dim the pieces that don't fit; the result is ignored, so loading a game
    // doesn't end it here.
    CheckBlockShapeCanPlaced();
}

// Writes one entry per container, with an empty name for a container without a piece, because
// loading relies on the positions lining up. The piece's object name serves as the shape name, as
// it was named after its template.
std::vector<ShapeInfo> BlockShapesController::GetCurrentShapesInfo() const {
    std::vector<ShapeInfo> out;
    for (const auto& ref : allShapeContainers) {
        const ShapeContainer* container = ref.Get();
        const BlockShape* piece = container == nullptr ? nullptr : container->Piece();
        if (piece == nullptr)
            out.emplace_back(false, "", 0.0f);
        else
            out.emplace_back(piece->isAdvanceShape, piece->Owner()->Name(),
                             piece->GetTransform().LocalEulerAngles().z);
    }
    return out;
}

void BlockShapesController::ResetGame() {
    // A refill or fit check still pending belongs to the game that is going away.
    CancelInvoke();
    // Pool and queue depend on the mode's settings, so both go, and clearing hasInitialized below
    // lets the next preparation rebuild them.
    blockShapesPool.clear();
    upcomingBlockShapes.clear();
    for (const auto& ref : allShapeContainers) {
        if (ShapeContainer* c = ref.Get())
            c->Reset();
    }
    hasInitialized = false;
    totalShapesPlaced = 0;
}

void BlockShapesController::FillAllShapeContainers() {
    for (const auto& ref : allShapeContainers) {
        if (ShapeContainer* c = ref.Get())
            FillShapeInContainer(*c, false);
    }
}

// Replaces the whole tray with pieces of one shape. The containers are reset first because filling
// skips those that are occupied.
void BlockShapesController::FillAllShapeContainersSingle() {
    for (const auto& ref : allShapeContainers) {
        if (ShapeContainer* c = ref.Get())
            c->Reset();
    }
    for (const auto& ref : allShapeContainers) {
        if (ShapeContainer* c = ref.Get())
            FillShapeInContainer(*c, true);
    }
}

// Deals one piece into the last container only, sliding it in from the right instead of from
// below.
void BlockShapesController::FillLastShapeContainer() {
    if (allShapeContainers.empty())
        return;
    ShapeContainer* last = allShapeContainers.back().Get();
    if (last == nullptr || !last->IsEmpty())
        return;
    BlockShape* piece = GetBlockShape();
    if (piece == nullptr)
        return;
    PutInContainer(*last, piece);
    Engine::UIRect& rect = *piece->Owner()->Rect();
    rect.SetAnchoredPosition3D({300, 0, 0});
    TSTweenExtentions::AnchorX(rect, 0, 0.3f)->SetDelay(0.1f)->SetEase(Ease::EaseOut);
}

// Closes gaps by moving pieces towards the front, then deals a new one at the end. With A, empty,
// C the gap is 1, so C moves to slot 1, slot 2 becomes the gap and FillLastShapeContainer fills
// it.
void BlockShapesController::ReorderShapeContainer() {
    int gap = -1;
    const int count = static_cast<int>(allShapeContainers.size());
    for (int i = 0; i < count; ++i) {
        ShapeContainer* container = allShapeContainers[i].Get();
        if (container == nullptr)
            continue;
        if (container->IsEmpty() && gap < 0) {
            gap = i;
        } else if (!container->IsEmpty() && gap >= 0) {
            ShapeContainer* target = allShapeContainers[gap].Get();
            BlockShape* piece = container->Piece();
            piece->Owner()->SetParent(target->blockParent.Get(), true);
            target->blockShape = piece;
            container->blockShape.Reset();
            TSTweenExtentions::AnchorX(*piece->Owner()->Rect(), 0, 0.3f)
                ->SetDelay(0.1f)
                ->SetEase(Ease::EaseOut);
            // The slot just filled can't be a gap any more, and the search must resume right after
            // it so that the slot the piece left is found as well.
            i = gap;  // the loop goes on at gap + 1
            gap = -1;
        }
    }
    FillLastShapeContainer();
}

bool BlockShapesController::IsAllShapeContainerEmpty() const {
    for (const auto& ref : allShapeContainers) {
        if (const ShapeContainer* c = ref.Get(); c != nullptr && !c->IsEmpty())
            return false;
    }
    return true;
}

// Refills at once but puts off the fit check by half a second; the check belongs to the current
// game, which is why ResetGame cancels pending calls.
void BlockShapesController::UpdateShapeContainers() {
    fillShapeContainers();
    Invoke("CheckAllShapesCanbePlaced", 0.5, [this] { CheckAllShapesCanbePlaced(); });
}

// Normally waits until the tray is completely empty and then deals a full set, resetting the
// rotation state; modes with alwaysKeepFilled instead top it up after each piece. The markers are
// updated last because they depend on which containers are occupied.
void BlockShapesController::fillShapeContainers() {
    GameSession* ui = Session();
    if (IsAllShapeContainerEmpty()) {
        ui->resetRotationState();
        FillAllShapeContainers();
    } else if (ui->currentModeSettings->alwaysKeepFilled) {
        ReorderShapeContainer();
    }
    rotationObjectShow();
}

void BlockShapesController::rotationObjectShow() {
    GameSession* ui = Session();
    const bool markers = ui->AllowRotaionInGame() && ui->currentGameMode != GameMode::Advance;
    // Markers pair with containers by index; one without a filled container is hidden and turned
    // back to zero, so it reappears upright.
    for (std::size_t i = 0; i < allRotaionGameObject.size(); ++i) {
        SceneObject* marker = allRotaionGameObject[i].Get();
        if (marker == nullptr)
            continue;
        const ShapeContainer* container =
            i < allShapeContainers.size() ? allShapeContainers[i].Get() : nullptr;
        const bool show = markers && container != nullptr && !container->IsEmpty();
        marker->SetActive(show);
        if (!show)
            marker->GetTransform().SetLocalEulerAngles({0, 0, 0});
    }
}

// Tests each piece in the tray and dims those without a spot. It doesn't stop at the first fit,
// since every piece needs its opacity refreshed. With no pieces, or no checker, the result is
// false.
bool BlockShapesController::CheckBlockShapeCanPlaced() {
    bool any = false;
    BlockShapePlacementChecker* checker = blockShapePlacementChecker.Get();
    for (const auto& ref : allShapeContainers) {
        ShapeContainer* container = ref.Get();
        BlockShape* piece = container == nullptr ? nullptr : container->Piece();
        if (piece == nullptr || checker == nullptr)
            continue;
        const bool fits = checker->CheckShapeCanbePlaced(*piece);
        if (auto* group = piece->GetComponent<Engine::UIGroup>())
            group->SetAlpha(fits ? 1.0f : kUnfitOpacity);
        any = any || fits;
    }
    return any;
}

void BlockShapesController::CheckAllShapesCanbePlaced() {
    fillShapeContainers();
    if (!CheckBlockShapeCanPlaced())
        Session()->TryRescueGame(GameOverReason::GRID_FILLED);
}

// Runs on each placed piece. The refill follows 0.1 s later and the fit check another 0.5 s after
// that, about 0.6 s from the drop.
void BlockShapesController::GamePlayUI_OnShapePlacedEvent() {
    Invoke("UpdateShapeContainers", 0.1, [this] { UpdateShapeContainers(); });
    totalShapesPlaced = Engine::AddSaturated(totalShapesPlaced, 1);
    GameSession* ui = Session();
    const int every = ui->addBombAfterMoves();
    // An interval of 5 gives a bomb on drops 5, 10, 15 and so on. The test for zero or less has to
    // come before the remainder, which would otherwise divide by zero.
    if (ui->currentGameMode != GameMode::Blast || every <= 0 || totalShapesPlaced % every != 0)
        return;
    LineRules()->PlaceBombAtRandomPlace();
    // The stored key limits the tip to the first bomb, across later games too.
    if (!Engine::Preferences().HasKey(kBombTipKey)) {
        if (Screens* controller = Screens::InstanceIfExists())
            controller->ShowBombPlaceTip();
        Engine::Preferences().SetInt(kBombTipKey, 1);
    }
}

}  // namespace Tessera
