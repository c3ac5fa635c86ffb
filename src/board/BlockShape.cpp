#include "board/BlockShape.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "board/Block.h"
#include "board/BoardLook.h"
#include "board/GamePlay.h"
#include "board/GameSession.h"
#include "platform/Camera.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/UIGroup.h"
#include "platform/UIRect.h"
#include "shell/InputManager.h"
#include "shell/UIFeedback.h"
#include "tween/TSTweenExtentions.h"

namespace Tessera {

using Engine::SceneObject;
using Engine::Vector2;
using Engine::Vector3;

namespace {
template <class T>
bool Has(const std::vector<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}
}  // namespace

GamePlay* BlockShape::LineRules() const {
    return GamePlay::Instance();
}

GameSession* BlockShape::Session() const {
    return LineRules()->Session();
}

// The session and its settings must exist before this is called; neither pointer is checked.
const GameModeSettings& BlockShape::Mode() const {
    return *Session()->currentModeSettings;
}

const MomentSettings& BlockShape::Moments() const {
    return Session()->GetGamePlaySettings().moments;
}

SceneObject* BlockShape::NewPieceObject(const BlockShapeInfo& info, SceneObject* parent) {
    SceneObject* root = parent->GetScene().CreateObject(info.blockShape.name, parent);
    root->AddComponent<Engine::UIRect>();
    // The root is the touch area: transparent, but it takes the presses.
    auto* touch = root->AddComponent<Engine::Image>();
    touch->SetColor(Engine::Color::Clear());
    root->AddComponent<Engine::UIGroup>();
    return root;
}

void BlockShape::FinishPiece(const BlockShapeInfo& info, bool isAdvance) {
    template_ = info.blockShape;
    rowSize = info.blockShape.RowSize();
    columnSize = info.blockShape.ColumnSize();
    isAdvanceShape = isAdvance;
    SetSpriteTag(info.blockSpriteTag);
    distinctTurns_.clear();
    for (int q = 0; q < 4; ++q) {
        masks_[q] = ShapeMask::FromTemplate(info.blockShape, q);
        if (std::find(masks_.begin(), masks_.begin() + q, masks_[q]) == masks_.begin() + q)
            distinctTurns_.push_back(q);
    }
    for (int r = 0; r < rowSize; ++r) {
        for (int c = 0; c < columnSize; ++c) {
            SceneObject* child =
                GetScene().CreateObject("b" + std::to_string(r * columnSize + c), Owner());
            child->AddComponent<Engine::UIRect>();
            child->AddComponent<Engine::Image>()->SetPointerTarget(false);
            child->SetActive(info.blockShape.IsBlock(r, c));
        }
    }
    if (GameSession* session = Session(); session != nullptr && session->currentModeSettings)
        dragOffset = session->currentModeSettings->shapeDragPositionOffset;
    // Laid out at once so that a fit check before the first frame sees the real geometry.
    PrepareBlockShape();
}

// Repeats the layout, which picks up a sprite tag or rotation set after FinishPiece.
void BlockShape::OnFirstUpdate() {
    PrepareBlockShape();
}

// The lists are emptied without a Reset: after a placement they can still name cells a line clear
// has freed, and Reset would hide their overlay in mid effect.
void BlockShape::OnDestroyed() {
    highlightingBlocks.clear();
    activeBlocks.clear();
}

// Centre of the first column, with the grid centred on the piece. Three blocks of 80 with gaps of
// 4 span 248, so it is -(124 - 40) = -84 and the columns sit at -84, 0 and 84.
float BlockShape::GetStartPointX(float blockSize, int size) const {
    const float g = Mode().blockSpace;
    return -((size * blockSize + g * (size - 1)) * 0.5f - blockSize * 0.5f);
}

float BlockShape::GetStartPointY(float blockSize, int size) const {
    const float g = Mode().blockSpace;
    return (size * blockSize + g * (size - 1)) * 0.5f - blockSize * 0.5f;
}

SceneObject* BlockShape::GetBlockInsideGrid(int index) const {
    return Owner()->Child(static_cast<std::size_t>(index));
}

void BlockShape::PrepareBlockShape() {
    thisBlockSprite = BoardLook::BlockSprite(spriteTag);
    thisBlockColor = BoardLook::BlockColor(spriteTag);
    const float s = Mode().blockSize;
    const float x0 = GetStartPointX(s, columnSize);
    const float y0 = GetStartPointY(s, rowSize);
    const float step = s + Mode().blockSpace;
    const float z = GetTransform().LocalEulerAngles().z;
    for (int r = 0; r < rowSize; ++r) {
        for (int c = 0; c < columnSize; ++c) {
            SceneObject* child = GetBlockInsideGrid(r * columnSize + c);
            Engine::UIRect* rect = child->Rect();
            rect->SetAnchoredPosition({x0 + c * step, y0 - r * step});
            // Cancels the piece's own turn so the block pictures are upright: a piece at 270 gives
            // its children 90, together a full 360.
            child->GetTransform().SetLocalEulerAngles({0, 0, 360.0f - z});
            rect->SetSize({s, s});
            if (!thisBlockSprite.empty())
                child->GetComponent<Engine::Image>()->SetSprite(thisBlockSprite);
        }
    }
    // The touch area covers the grid and half a block around it.
    Owner()->Rect()->SetSize(
        {columnSize * step - Mode().blockSpace + s, rowSize * step - Mode().blockSpace + s});
    CollectActiveBlocks();
}

void BlockShape::CollectActiveBlocks() {
    // Started afresh because the layout runs more than once; a block listed twice would find its
    // own cell already in hits_ and fail the fit check.
    activeBlocks.clear();
    for (std::size_t i = 0; i < Owner()->ChildCount(); ++i) {
        SceneObject* child = Owner()->Child(i);
        if (child->ActiveSelf())
            activeBlocks.push_back(child);
    }
}

Vector3 BlockShape::PointerWorld(Vector2 screen) const {
    return Engine::Camera::ScreenToWorld(screen);
}

// A game whose end has begun (the banner, the rescue offer, the game-over screen) takes no
// more moves.
bool BlockShape::GameHasEnded() const {
    const GameSession* session = Session();
    return session != nullptr && session->IsEnding();
}

void BlockShape::OnPointerDown(const Engine::PointerEvent& e) {
    lastPointerScreen_ = e.screenPosition;
    if (e.target != Owner() || GameHasEnded())
        return;
    const Vector3 w = PointerWorld(e.screenPosition);
    // Taken once a drag, so the frames of the drag look nothing up.
    ghostLook_ = {Moments().ghostOpacity, BoardLook::GhostFrameColor()};
    if (Session()->AllowRotaionInGame()) {
        GetTransform().SetLocalScale(Vector3::One());
        pointerDownTime = static_cast<float>(Time());
        shouldDrag = true;
        return;
    }
    UIFeedback::Instance()->PlayBlockShapePickEffect();
    TSTweenExtentions::LocalScale(GetTransform(), Vector3::One(), 0.05f);
    TSTweenExtentions::Position(GetTransform(), {w.x, w.y + DragLift(), 0}, 0.05f);
    shouldDrag = true;
}

void BlockShape::OnBeginDrag(const Engine::PointerEvent& e) {
    if (!shouldDrag)
        return;
    const Vector3 w = PointerWorld(e.screenPosition);
    GetTransform().SetLocalScale(Vector3::One());
    GetTransform().SetPosition({w.x, w.y + DragLift(), 0});
}

void BlockShape::OnDrag(const Engine::PointerEvent& e) {
    lastPointerScreen_ = e.screenPosition;
    if (!shouldDrag)
        return;
    const Vector3 w = PointerWorld(e.screenPosition);
    GetTransform().SetPosition({w.x, w.y + DragLift(), 0});
    CheckCanPlaceShape();
}

void BlockShape::OnPointerUp(const Engine::PointerEvent& e) {
    lastPointerScreen_ = e.screenPosition;
    const bool dragged = shouldDrag;
    shouldDrag = false;
    if (GameHasEnded()) {
        // Picked up before the end: it goes back untouched.
        if (dragged) {
            StopHighlight();
            LineRules()->StopHighlight();
            ResetShape();
        }
        return;
    }
    if (TryPlacingShape()) {
        UIFeedback::Instance()->PlayBlockShapePlaceEffect();
        Session()->OnShapePlaced();
        // Detached first so that the container reads as empty from now on.
        Owner()->SetParent(nullptr);
        Owner()->SetActive(false);
        Owner()->Destroy();
        return;
    }
    const bool allowRotation = Session()->AllowRotaionInGame();
    // A literal each way: a drop builds no string for a line that is mostly dropped.
    Engine::Log::Debug(allowRotation ? "allowRotation:True" : "allowRotation:False");
    if (allowRotation) {
        CheckForShapeRotation();
    } else {
        UIFeedback::Instance()->PlayBlockShapeResetEffect();
        ResetShape();
    }
}

Block* BlockShape::GetHittingBlock(const SceneObject* draggingBlock) const {
    const Vector3 p = draggingBlock->GetTransform().Position();
    return LineRules()->GetHittingBlock(p.XY());
}

float BlockShape::DragLift() const {
    const float clearance = Moments().liftClearance;
    if (clearance <= 0.0f || activeBlocks.empty())
        return dragOffset;
    // The lowest block's lower edge below the piece's centre, in the piece's own units with the
    // piece's turn applied (its blocks stay upright squares).
    const float z = GetTransform().LocalEulerAngles().z * 3.14159265f / 180.0f;
    const float sinZ = std::sin(z);
    const float cosZ = std::cos(z);
    float lowest = 0.0f;
    for (const SceneObject* block : activeBlocks) {
        const Vector3 p = block->GetTransform().LocalPosition();
        lowest = std::max(lowest, -(p.x * sinZ + p.y * cosZ));
    }
    lowest += Mode().blockSize * 0.5f;
    // Dragged, the piece is at its full size: its parent's scale alone turns units to world.
    const SceneObject* parent = Owner()->Parent();
    const float scale = parent != nullptr ? parent->GetTransform().LossyScale().y : 1.0f;
    return std::max(dragOffset, lowest * scale + clearance);
}

bool BlockShape::CellsUnderBlocksAt(Vector2 offset) {
    const GamePlay* gamePlay = LineRules();
    hits_.clear();
    for (const SceneObject* block : activeBlocks) {
        Block* cell = gamePlay->GetHittingBlock(block->GetTransform().Position().XY() + offset);
        if (cell == nullptr || Has(hits_, cell))
            return false;
        hits_.push_back(cell);
    }
    return !hits_.empty();
}

bool BlockShape::SnapCellsUnderBlocks() {
    // Past two cells a snap would carry the piece somewhere the player did not aim at.
    const float within = std::min(Moments().snapWithinCells, 2.0f);
    GamePlay::CellLattice grid;
    if (!(within > 0.0f) || activeBlocks.empty() || !LineRules()->CellGrid(grid))
        return false;
    // The spots put the first block on a cell's centre (the others follow on the same pitch),
    // at most `within` cells outside that cell, each way.
    const Vector2 first = activeBlocks.front()->GetTransform().Position().XY();
    const float column = (first.x - grid.firstCentre.x) / grid.step.x;
    const float row = (grid.firstCentre.y - first.y) / grid.step.y;
    const float reachColumns = (0.5f + within) * grid.cellSize.x / grid.step.x;
    const float reachRows = (0.5f + within) * grid.cellSize.y / grid.step.y;
    float best = std::numeric_limits<float>::infinity();
    Vector2 bestOffset;
    for (int r = static_cast<int>(std::ceil(row - reachRows));
         r <= static_cast<int>(std::floor(row + reachRows)); ++r) {
        for (int c = static_cast<int>(std::ceil(column - reachColumns));
             c <= static_cast<int>(std::floor(column + reachColumns)); ++c) {
            const Vector2 offset{(static_cast<float>(c) - column) * grid.step.x,
                                 (row - static_cast<float>(r)) * grid.step.y};
            const float distance = offset.x * offset.x + offset.y * offset.y;
            if (distance < best && CellsUnderBlocksAt(offset)) {
                best = distance;
                bestOffset = offset;
            }
        }
    }
    return best < std::numeric_limits<float>::infinity() && CellsUnderBlocksAt(bestOffset);
}

bool BlockShape::FindCellsUnderBlocks() {
    GamePlay* gamePlay = LineRules();
    rows_.clear();
    columns_.clear();
    if (!CellsUnderBlocksAt({0, 0}) && !SnapCellsUnderBlocks()) {
        hits_.clear();
        StopHighlight();
        gamePlay->StopHighlight();
        return false;
    }
    // The lines are judged on the board's blocks plus the cells under the piece, never on the
    // preview marks: those an earlier finger position left would fake or hide a full line.
    gamePlay->FindCompletedLines(hits_, rows_, columns_);
    return true;
}

bool BlockShape::CheckCanPlaceShape() {
    if (!FindCellsUnderBlocks())
        return false;
    GamePlay* gamePlay = LineRules();
    // The previous preview goes first, so undoing one of its lines cannot unmark a cell the
    // piece is over now.
    StopHighlight(hits_);
    gamePlay->StopHighlight(rows_, columns_);
    const bool ghost = Moments().ghostPreview;
    if (!ghost) {
        for (Block* cell : hits_)
            cell->Highlight(thisBlockSprite, thisBlockColor);
    }
    gamePlay->PreviewLines(rows_, columns_, thisBlockSprite, thisBlockColor);
    // After the lines, which would show the cells under the piece as solid again.
    if (ghost) {
        for (Block* cell : hits_)
            cell->ShowGhost(thisBlockSprite, thisBlockColor, ghostLook_);
    }
    highlightingBlocks.insert(highlightingBlocks.end(), hits_.begin(), hits_.end());
    return true;
}

// The piece only finds the cells under it: the board takes them and the session scores.
bool BlockShape::TryPlacingShape() {
    if (!FindCellsUnderBlocks())
        return false;
    GamePlay* gamePlay = LineRules();
    const Placement placed = gamePlay->Place(hits_, thisBlockSprite, spriteTag);
    Session()->ScorePlacement(*gamePlay, placed, lastPointerScreen_);
    return true;
}

void BlockShape::StopHighlight() {
    for (const auto& cell : highlightingBlocks) {
        if (Block* b = cell.Get())
            b->Reset();
    }
    highlightingBlocks.clear();
}

// Spared cells keep their marks but leave the list as well, so the caller has to record them
// again, as CheckCanPlaceShape does with hits_.
void BlockShape::StopHighlight(const std::vector<Block*>& excludingList) {
    for (const auto& cell : highlightingBlocks) {
        Block* b = cell.Get();
        if (b != nullptr && !Has(excludingList, b))
            b->Reset();
    }
    highlightingBlocks.clear();
}

// Only the time since the press counts, not the distance moved, so a quick flick that places
// nothing turns the piece too.
void BlockShape::CheckForShapeRotation() {
    if (Time() - pointerDownTime < kQuickTapSeconds)
        ResetShapeWithAddRotation();
    else
        ResetShape();
}

void BlockShape::ResetShapeWithAddRotation() {
    const float z = GetTransform().LocalEulerAngles().z;
    // Touch is off for as long as the turn lasts. A tap halfway from 0 to -90 would read z as -45
    // and aim for -135, leaving the piece askew.
    InputManager::Instance()->DisableTouchForDelay(0.2f);
    Engine::Ref<BlockShape> self(this);
    TSTweenExtentions::LocalRotationToZ(GetTransform(), z - 90.0f, 0.2f)->OnComplete([self] {
        if (BlockShape* shape = self.Get())
            shape->ResetShape();
    });
}

// Dragging moves the piece but keeps its parent, so local zero is still its place in the
// container.
void BlockShape::ResetShape() {
    const float k = Mode().shapeInactiveSize;
    TSTweenExtentions::LocalPosition(GetTransform(), {0, 0, 0}, 0.25f);
    TSTweenExtentions::LocalScale(GetTransform(), {k, k, k}, 0.25f);
}

}  // namespace Tessera
