#include "session/HintTool.h"

#include <algorithm>
#include <string>

#include "board/Block.h"
#include "board/BlockShape.h"
#include "board/BlockShapesController.h"
#include "board/BoardLook.h"
#include "board/GamePlay.h"
#include "board/GameSession.h"
#include "board/ShapeContainer.h"
#include "platform/Assets.h"
#include "platform/Image.h"
#include "platform/PreferenceStore.h"
#include "platform/Transform.h"
#include "platform/UIRect.h"
#include "session/GamePlayUI.h"
#include "session/GameProgressTracker.h"
#include "session/SceneBoardModel.h"
#include "session/ToolUseQueryScript.h"
#include "shell/DragHandMotion.h"

namespace Tessera {

const HintSettings& HintTool::GetHintSettings() {
    if (!settings_)
        settings_ = Engine::Assets::LoadRecord<HintSettings>("HintSettings");
    return *settings_;
}

void HintTool::SetHintSettings(const HintSettings& settings) {
    settings_ = settings;
    SetRemainingUses(remainingUses_);
}

int HintTool::Price() {
    if (HintTool* tool = InstanceIfExists())
        return tool->GetHintSettings().hintGemsAmount;
    return Engine::Assets::LoadRecord<HintSettings>("HintSettings").hintGemsAmount;
}

void HintTool::OnCreated() {
    GamePlayUI::OnGameStartedEvent.Attach([this](GameMode mode) { OnGameStarted(mode); }, this);
    GamePlayUI::OnGameOverEvent.Attach(
        [this](GameMode mode) {
            HideHint();
            if (Engine::Preferences().HasKey(UsesKey(mode)))
                Engine::Preferences().DeleteKey(UsesKey(mode));
        },
        this);
    GameSession::OnShapePlacedEvent.Attach([this] { HideHint(); }, this);
    SetRemainingUses(0);
}

void HintTool::OnDestroyed() {
    GamePlayUI::OnGameStartedEvent.DetachOwner(this);
    GamePlayUI::OnGameOverEvent.DetachOwner(this);
    GameSession::OnShapePlacedEvent.DetachOwner(this);
}

void HintTool::OnGameStarted(GameMode mode) {
    HideHint();
    mode_ = mode;
    // A continued game keeps the hints it had left, as it keeps its other tools' uses; a new
    // one has them all.
    int uses = GetHintSettings().hintUsesPerGame;
    const std::string key = UsesKey(mode);
    GameProgressTracker* tracker = GameProgressTracker::InstanceIfExists();
    if (tracker != nullptr && tracker->HasGameProgress(mode)) {
        if (Engine::Preferences().HasKey(key))
            uses = std::clamp(Engine::Preferences().GetInt(key), 0, uses);
    } else if (Engine::Preferences().HasKey(key)) {
        Engine::Preferences().DeleteKey(key);
    }
    SetRemainingUses(uses);
}

std::string HintTool::UsesKey(GameMode mode) {
    return std::string(kUsesKeyPrefix) + GameModeName(mode);
}

void HintTool::SetRemainingUses(int uses) {
    remainingUses_ = uses;
    if (Engine::Text* text = remeainTimeTxt.Get())
        text->SetText(std::to_string(uses));
    const bool on = GetHintSettings().hintTool;
    if (Engine::SceneObject* button = hintButton.Get())
        button->SetActive(on);
    if (Engine::SceneObject* tag = priceTag.Get())
        tag->SetActive(on);
}

void HintTool::OnHintButtonPressed() {
    GamePlayUI* game = GamePlayUI::InstanceIfExists();
    // A hint bought while the game ends, or a second one for the same tray, would be wasted.
    if (!GetHintSettings().hintTool || game == nullptr || game->IsEnding() || remainingUses_ < 1 ||
        searching_ || shown_)
        return;
    ToolUseQueryScript::Open(ToolReason::HINT, nullptr);
}

void HintTool::OnHintPaid() {
    GamePlayUI* game = GamePlayUI::InstanceIfExists();
    GamePlay* board = game == nullptr ? nullptr : game->gamePlay.Get();
    if (board == nullptr)
        return;
    SetRemainingUses(std::max(0, remainingUses_ - 1));
    // Kept at once: the gems are gone at once too.
    Engine::Preferences().SetInt(UsesKey(mode_), remainingUses_);
    HideHint();
    search_.emplace(Search::ReadScoring(*game));
    search_->Start(Search::ReadBoard(*board), Search::ReadTray(*game), Search::ReadStreak(*game));
    searching_ = true;
}

void HintTool::OnUpdate(float /*dt*/) {
    if (searching_) {
        if (!search_->Step())
            return;
        searching_ = false;
        if (const auto move = search_->Answer())
            Show(*move);
        search_.reset();
        return;
    }
    if (shown_ && HintOutdated())
        HideHint();
}

BlockShape* HintTool::TrayPiece(int container) const {
    GamePlayUI* game = GamePlayUI::InstanceIfExists();
    GamePlay* board = game == nullptr ? nullptr : game->gamePlay.Get();
    BlockShapesController* tray = board == nullptr ? nullptr : board->blockShapeController.Get();
    if (tray == nullptr || container < 0 ||
        container >= static_cast<int>(tray->allShapeContainers.size()))
        return nullptr;
    ShapeContainer* holder = tray->allShapeContainers[static_cast<std::size_t>(container)].Get();
    return holder == nullptr ? nullptr : holder->Piece();
}

bool HintTool::HintOutdated() const {
    const BlockShape* piece = TrayPiece(shown_->tray);
    return piece == nullptr || piece != hintedPiece_.Get() ||
           piece->GetTransform().LocalEulerAngles().z != hintedAngle_;
}

void HintTool::Show(const Search::Move& move) {
    GamePlayUI* game = GamePlayUI::InstanceIfExists();
    GamePlay* board = game == nullptr ? nullptr : game->gamePlay.Get();
    BlockShape* piece = TrayPiece(move.tray);
    Engine::SceneObject* root = ghostRoot.Get();
    if (board == nullptr || piece == nullptr || root == nullptr)
        return;
    shown_ = move;
    hintedPiece_ = piece;
    hintedAngle_ = piece->GetTransform().LocalEulerAngles().z;
    const std::string sprite = BoardLook::BlockSprite(piece->spriteTag);
    const float opacity = game->GetGamePlaySettings().moments.ghostOpacity;
    const Engine::Color frameColor = BoardLook::GhostFrameColor();
    Engine::Vector3 centre{};
    for (const Search::Offset& o : Search::TurnedBlocks(*piece, *game, move.taps)) {
        const int r = move.row + o.row;
        const int c = move.column + o.column;
        if (r < 0 || c < 0 || r >= board->BoardSize() || c >= board->BoardSize())
            continue;
        const Block* cell = board->allRows[r][c];
        ghostCells_.push_back({r, c});
        Engine::SceneObject* ghost = GetScene().CreateObject("Ghost", root);
        auto* rect = ghost->AddComponent<Engine::UIRect>();
        if (const Engine::UIRect* cellRect = cell->Owner()->Rect())
            rect->SetSize(cellRect->Size());
        const Engine::Vector3 at =
            root->GetTransform().InverseTransformPoint(cell->GetTransform().Position());
        rect->SetAnchoredPosition({at.x, at.y});
        // Drawn as the drag's landing ghost is: the piece's sprite see-through, framed.
        auto* image = ghost->AddComponent<Engine::Image>();
        image->SetSprite(sprite);
        image->SetColor({1.0f, 1.0f, 1.0f, opacity});
        image->SetPointerTarget(false);
        BoardLook::AddGhostFrame(*ghost)->SetColor(frameColor);
        ghostBlocks_.emplace_back(ghost);
        centre = centre + cell->GetTransform().Position();
    }
    if (!ghostCells_.empty())
        centre = centre * (1.0f / static_cast<float>(ghostCells_.size()));
    if (Engine::SceneObject* h = hand.Get()) {
        if (auto* motion = h->GetComponent<DragHandMotion>()) {
            const Engine::SceneObject* parent = h->Parent();
            auto local = [parent](Engine::Vector3 world) {
                const Engine::Vector3 p =
                    parent == nullptr ? world : parent->GetTransform().InverseTransformPoint(world);
                return Engine::Vector2{p.x, p.y};
            };
            // The fingertip, not the middle of the hand, comes to rest on the ghost.
            motion->from = local(piece->GetTransform().Position()) + kFingertipOffset;
            motion->to = local(centre) + kFingertipOffset;
        }
        h->SetActive(false);
        h->SetActive(true);
    }
}

void HintTool::HideHint() {
    searching_ = false;
    search_.reset();
    shown_.reset();
    ghostCells_.clear();
    for (const auto& ghost : ghostBlocks_)
        if (Engine::SceneObject* o = ghost.Get())
            o->Destroy();
    ghostBlocks_.clear();
    hintedPiece_ = nullptr;
    if (Engine::SceneObject* h = hand.Get())
        h->SetActive(false);
}

}  // namespace Tessera
