#include "session/SealedMoveView.h"

#include <algorithm>

#include "board/BoardLook.h"
#include "localization/LocalizationExtentions.h"
#include "platform/Image.h"
#include "platform/UIRect.h"
#include "session/SealedMove.h"

namespace Tessera {
namespace {

constexpr const char* kEmptyTag = "Empty";
constexpr float kCellArea = 0.92f;

// The cells a move takes, row by row.
std::vector<Search::Offset> CellsOf(const SealedReplay& replay, const Search::Move& move) {
    std::vector<Search::Offset> cells;
    for (const Search::TrayPiece& p : replay.pieces)
        if (p.tray == move.tray)
            for (const Search::Offset& o : p.turns[static_cast<std::size_t>(move.taps)])
                cells.push_back({move.row + o.row, move.column + o.column});
    return cells;
}

// The board and its cells' tags after the move, lines cleared; `framed` marks its cells.
void Apply(const SealedReplay& replay, const Search::Move& move, Search::BoardModel& board,
           std::vector<std::string>& tags, std::vector<bool>& framed) {
    std::string tag = kEmptyTag;
    for (std::size_t i = 0; i < replay.pieces.size(); ++i)
        if (replay.pieces[i].tray == move.tray && i < replay.pieceTags.size())
            tag = replay.pieceTags[i];
    const std::vector<Search::Offset> cells = CellsOf(replay, move);
    std::vector<Search::Offset> relative;
    for (const Search::Offset& c : cells)
        relative.push_back({c.row - move.row, c.column - move.column});
    const auto after = Search::Place(board, relative, move.row, move.column);
    framed.assign(tags.size(), false);
    if (!after)
        return;
    const auto n = static_cast<std::size_t>(board.size);
    for (const Search::Offset& c : cells) {
        tags[static_cast<std::size_t>(c.row) * n + static_cast<std::size_t>(c.column)] = tag;
        framed[static_cast<std::size_t>(c.row) * n + static_cast<std::size_t>(c.column)] = true;
    }
    for (int r = 0; r < board.size; ++r)
        for (int col = 0; col < board.size; ++col)
            if (!after->after.Occupied(r, col))
                tags[static_cast<std::size_t>(r) * n + static_cast<std::size_t>(col)] = kEmptyTag;
    board = after->after;
}

}  // namespace

void SealedMoveView::OnEnabled() {
    const SealedMove* tracker = SealedMove::InstanceIfExists();
    const bool shown = tracker != nullptr && tracker->Replay().has_value();
    Expand(shown);
    if (!shown)
        return;
    BuildCells(tracker->Replay()->dealt.size);
    StartRoutine(Replay(*tracker->Replay()));
}

void SealedMoveView::OnDisabled() {
    StopAllRoutines();
}

void SealedMoveView::Expand(bool on) {
    Engine::SceneObject* p = panel.Get();
    Engine::SceneObject* s = section.Get();
    if (p == nullptr || s == nullptr || on == expanded_) {
        if (s != nullptr)
            s->SetActive(on);
        if (!on)
            captionKey_.clear();
        return;
    }
    const float half = sectionHeight / 2.0f;
    if (on) {
        panelPosition_ = p->Rect()->AnchoredPosition();
        panelSize_ = p->Rect()->Size();
        moved_.clear();
        for (std::size_t i = 0; i < p->ChildCount(); ++i) {
            Engine::SceneObject* child = p->Child(i);
            Engine::UIRect* rect = child->Rect();
            // Stretched children follow the panel's size on their own.
            if (child == s || rect == nullptr || rect->AnchorMin() != rect->AnchorMax())
                continue;
            const Engine::Vector2 at = rect->AnchoredPosition();
            moved_.push_back({child, at});
            rect->SetAnchoredPosition({at.x, at.y > sectionTop ? at.y + half : at.y - half});
        }
        p->Rect()->SetAnchoredPosition({panelPosition_.x, panelPosition_.y - half});
        p->Rect()->SetSize({panelSize_.x, panelSize_.y + sectionHeight});
        if (Engine::SceneObject* edge = panelEdge.Get()) {
            edgePosition_ = edge->Rect()->AnchoredPosition();
            edgeSize_ = edge->Rect()->Size();
            edge->Rect()->SetAnchoredPosition({edgePosition_.x, edgePosition_.y - half});
            edge->Rect()->SetSize({edgeSize_.x, edgeSize_.y + sectionHeight});
        }
    } else {
        for (const Moved& m : moved_)
            if (Engine::SceneObject* o = m.object.Get())
                o->Rect()->SetAnchoredPosition(m.position);
        moved_.clear();
        p->Rect()->SetAnchoredPosition(panelPosition_);
        p->Rect()->SetSize(panelSize_);
        if (Engine::SceneObject* edge = panelEdge.Get()) {
            edge->Rect()->SetAnchoredPosition(edgePosition_);
            edge->Rect()->SetSize(edgeSize_);
        }
        captionKey_.clear();
    }
    s->SetActive(on);
    expanded_ = on;
}

void SealedMoveView::BuildCells(int size) {
    Engine::SceneObject* root = boardRect.Get();
    if (root == nullptr || size == cellsSize_)
        return;
    for (const auto& cell : cells_)
        if (Engine::SceneObject* o = cell.Get())
            o->Destroy();
    cells_.clear();
    cellsSize_ = size;
    const Engine::Vector2 area = root->Rect()->Size();
    // The cells inside the board's frame, as on the game's board.
    const float step = kCellArea * std::min(area.x, area.y) / static_cast<float>(std::max(1, size));
    const float cellSide = step * 0.9f;
    for (int r = 0; r < size; ++r) {
        for (int c = 0; c < size; ++c) {
            Engine::SceneObject* cell = GetScene().CreateObject("cell", root);
            auto* rect = cell->AddComponent<Engine::UIRect>();
            rect->SetSize({cellSide, cellSide});
            rect->SetAnchoredPosition({(static_cast<float>(c) - (size - 1) / 2.0f) * step,
                                       ((size - 1) / 2.0f - static_cast<float>(r)) * step});
            cell->AddComponent<Engine::Image>()->SetPointerTarget(false);
            BoardLook::AddGhostFrame(*cell)->Owner()->SetActive(false);
            cells_.emplace_back(cell);
        }
    }
}

void SealedMoveView::Draw(const std::vector<std::string>& tags, const std::vector<bool>& framed) {
    const Engine::Color frameColor = BoardLook::GhostFrameColor();
    const Engine::Color emptyColor = BoardLook::EmptyCellColor();
    for (std::size_t i = 0; i < cells_.size() && i < tags.size(); ++i) {
        Engine::SceneObject* cell = cells_[i].Get();
        if (cell == nullptr)
            continue;
        auto* image = cell->GetComponent<Engine::Image>();
        image->SetSprite(BoardLook::BlockSprite(tags[i]));
        image->SetColor(tags[i] == kEmptyTag ? emptyColor : Engine::Color::White());
        if (cell->ChildCount() > 0) {
            Engine::SceneObject* frame = cell->Child(0);
            frame->GetComponent<Engine::Image>()->SetColor(frameColor);
            frame->SetActive(i < framed.size() && framed[i]);
        }
    }
}

void SealedMoveView::SetCaption(const char* key) {
    captionKey_ = key;
    if (Engine::Text* text = caption.Get())
        LocalizationExtentions::SetTextWithTag(*text, key);
}

Engine::Routine SealedMoveView::Replay(SealedReplay replay) {
    const std::vector<bool> none;
    for (;;) {
        // The tray as it was played: the sealing placement framed last.
        SetCaption(replay.saving ? kLastMoveText : kNoWayOutText);
        Search::BoardModel board = replay.dealt;
        std::vector<std::string> tags = replay.dealtTags;
        std::vector<bool> framed;
        Draw(tags, none);
        co_await Engine::WaitSeconds(kStepSeconds);
        for (const Search::Move& move : replay.played) {
            Apply(replay, move, board, tags, framed);
            Draw(tags, framed);
            co_await Engine::WaitSeconds(kStepSeconds);
        }
        co_await Engine::WaitSeconds(kHoldSeconds);
        if (!replay.saving)
            continue;
        // The same tray in the order that places all of it.
        SetCaption(kBetterOrderText);
        board = replay.dealt;
        tags = replay.dealtTags;
        Draw(tags, none);
        co_await Engine::WaitSeconds(kStepSeconds);
        for (const Search::Move& move : *replay.saving) {
            Apply(replay, move, board, tags, framed);
            Draw(tags, framed);
            co_await Engine::WaitSeconds(kStepSeconds);
        }
        co_await Engine::WaitSeconds(kHoldSeconds);
    }
}

}  // namespace Tessera
