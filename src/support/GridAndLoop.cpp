/*
 * Shows a long data list in a scrolling grid with a limited set of widgets that are moved and
 * refilled as the view scrolls. RePosition does the full set-up and must come first;
 * SetSelectIndex and SetScrollRectPos run it when it is still due. After that, scroll events reach
 * WrapContent, which moves widgets left behind to the other end, or calls WarpContentByRange to
 * lay all of them out again. Which item a widget shows is not stored but worked out from its
 * position by getRealIndex.
 */
#include "support/GridAndLoop.h"

#include <algorithm>
#include <cmath>

#include "platform/SceneObject.h"
#include "platform/ScrollView.h"
#include "platform/Transform.h"
#include "platform/UIRect.h"

namespace Support {

using Engine::SceneObject;
using Engine::Vector2;

namespace {

int CeilDiv(int a, int b) {
    return b <= 0 ? 0 : (a + b - 1) / b;
}

}  // namespace

// Clearing hasReposition mutes WrapContent until the next RePosition, since content size and line
// counts still belong to the old number.
void GridAndLoop::SetDataNum(int n) {
    dataNum_ = std::max(0, n);
    hasReposition = false;
}

Engine::UIRect* GridAndLoop::CurrentRTrans() const {
    return Owner()->Rect();
}

void GridAndLoop::Attach() {
    if (attached_)
        return;
    // Set before the search, so the parents are walked once only; the object must already sit
    // under its scroll view by the first call.
    attached_ = true;
    if (scroll_.Get() == nullptr) {
        for (SceneObject* p = Owner()->Parent(); p != nullptr; p = p->Parent()) {
            if (auto* s = p->GetComponent<Engine::ScrollView>()) {
                scroll_ = s;
                break;
            }
        }
    }
    if (Engine::ScrollView* s = scroll_.Get()) {
        if (s->Owner()->Rect())
            SR_size = s->Owner()->Rect()->Size();
        scrollToken_ = s->OnValueChanged().Attach([this](Vector2 p) { WrapContent(p); }, this);
    }
}

void GridAndLoop::OnDestroyed() {
    if (Engine::ScrollView* s = scroll_.Get())
        s->OnValueChanged().DetachOwner(this);
}

void GridAndLoop::RePosition(bool scrollToSelected) {
    Attach();
    if (scroll_.Get() == nullptr)
        return;
    // The order matters: the list sets mHorizontal, sizing sets the line counts UpdateSelect
    // divides by, and the layout comes last because it reads the scrolled position.
    BuildWidgetList();
    SizeForData();
    if (scrollToSelected)
        UpdateSelect();
    WarpContentByRange();
    hasReposition = true;
}

// Sets extents_ to half the length of the whole widget strip along the scroll axis: 12 widgets at
// 3 per line and cells of 100 give 4 * 100 / 2 = 200. WrapContent uses it as the limit on either
// side of the view's centre.
void GridAndLoop::Layout(int lines, int count) {
    const int cc = Count();
    if (mHorizontal) {
        extents_ = static_cast<float>(cell_x) * static_cast<float>(CeilDiv(count, cc)) / 2.0f;
    } else {
        extents_ = static_cast<float>(cell_y) * static_cast<float>(CeilDiv(count, cc)) / 2.0f;
    }
    (void)lines;
}

// Anchored to the content's top-left corner with a centred pivot, so y falls going down. Scrolling
// vertically with 3 per row and 100 by 100 cells, slot 4 is row 1, column 1, and its centre is
// (150, -150).
void GridAndLoop::PlaceInCell(SceneObject* widget, int slot) {
    const int cc = Count();
    int row = 0, col = 0;
    if (mHorizontal) {
        row = slot % cc;
        col = slot / cc;
    } else {
        row = slot / cc;
        col = slot % cc;
    }
    if (Engine::UIRect* r = widget->Rect()) {
        r->SetAnchors({0, 1}, {0, 1});
        r->SetPivot({0.5f, 0.5f});
    }
    SetPosition(widget, {static_cast<float>(cell_x) * 0.5f + static_cast<float>(col * cell_x),
                         -static_cast<float>(cell_y) * 0.5f - static_cast<float>(row * cell_y)});
}

void GridAndLoop::BuildWidgetList() {
    if (listBuilt_)
        return;
    listBuilt_ = true;
    mHorizontal = arrangeType == ArrangeType::Vertical;
    Engine::ScrollView* s = scroll_.Get();
    s->SetHorizontal(mHorizontal);
    s->SetVertical(!mHorizontal);
    if (Engine::UIRect* content = CurrentRTrans()) {
        content->SetAnchors({0, 1}, {0, 1});
        content->SetPivot({0, 1});
        content->SetAnchoredPosition({0, 0});
    }
    mChild.clear();
    for (std::size_t i = 0; i < Owner()->ChildCount(); ++i)
        mChild.emplace_back(Owner()->Child(i));
    const int n = static_cast<int>(mChild.size());
    Layout(0, n);
    for (int i = 0; i < n; ++i)
        PlaceInCell(mChild[i].Get(), i);
    if (s->Owner()->Rect())
        SR_size = s->Owner()->Rect()->Size();
}

void GridAndLoop::ResizeContent() {
    Engine::UIRect* content = CurrentRTrans();
    if (content == nullptr)
        return;
    const int cc = Count();
    const float lines = static_cast<float>(CeilDiv(dataNum_, cc));
    if (mHorizontal) {
        content->SetSize({lines * static_cast<float>(cell_x), static_cast<float>(cc * cell_y)});
    } else {
        content->SetSize({static_cast<float>(cc * cell_x), lines * static_cast<float>(cell_y)});
    }
}

void GridAndLoop::CountDataLines() {
    const int cc = Count();
    if (mHorizontal) {
        datarows_ = cc;
        datacols_ = CeilDiv(dataNum_, cc);
    } else {
        datacols_ = cc;
        datarows_ = CeilDiv(dataNum_, cc);
    }
}

void GridAndLoop::SizeForData() {
    for (std::size_t i = 0; i < mChild.size(); ++i) {
        // Widgets beyond the data are hidden here because the layout loops stop at
        // reuse_item_count_: 12 widgets and 7 items hide widgets 7 to 11.
        if (static_cast<int>(i) >= dataNum_) {
            if (SceneObject* w = mChild[i].Get())
                w->SetActive(false);
        }
    }
    minIndex = std::min(minIndex, dataNum_);
    reuse_item_count_ = std::min(static_cast<int>(mChild.size()), dataNum_);
    CountDataLines();
    ResizeContent();
}

Vector2 GridAndLoop::PositionOf(const SceneObject* widget) {
    const Engine::UIRect* r = widget->Rect();
    return r ? r->AnchoredPosition() : Vector2{};
}

void GridAndLoop::SetPosition(SceneObject* widget, Vector2 p) {
    if (Engine::UIRect* r = widget->Rect())
        r->SetAnchoredPosition(p);
}

// Carries the scroll view's corners into the content's space and measures from its top-left
// corner, so y is negative inside the content. A view 400 high scrolled down by 250 has top -250
// and bottom -650. Without the needed rects it assumes an unscrolled view of SR_size.
GridAndLoop::Window GridAndLoop::ViewWindow() const {
    const Engine::ScrollView* s = scroll_.Get();
    const Engine::UIRect* content = CurrentRTrans();
    if (s == nullptr || content == nullptr || s->Owner()->Rect() == nullptr)
        return {0, SR_size.x, -SR_size.y, 0};
    const Engine::Rect view = s->Owner()->Rect()->LocalRect();
    const Engine::Transform& own = s->GetTransform();
    const Engine::Transform& inner = content->GetTransform();
    const Engine::Vector3 a = inner.InverseTransformPoint(own.TransformPoint(view.Min()));
    const Engine::Vector3 b = inner.InverseTransformPoint(own.TransformPoint(view.Max()));
    // Content coordinates count from the content's top-left corner.
    const Engine::Rect local = content->LocalRect();
    const float x0 = local.x, y0 = local.y + local.height;
    return {std::min(a.x, b.x) - x0, std::max(a.x, b.x) - x0, std::min(a.y, b.y) - y0,
            std::max(a.y, b.y) - y0};
}

// Expects a cell centre. With cells of 100 and 3 per row, (150, -150) gives column ceil(1.5) - 1 =
// 1 and row 1, so index 4. A place outside the content can give an index out of range, so callers
// test it against minIndex and dataNum_.
int GridAndLoop::getRealIndex(Vector2 position) const {
    const int col = static_cast<int>(std::ceil(position.x / static_cast<float>(cell_x))) - 1;
    const int row = static_cast<int>(std::ceil(-position.y / static_cast<float>(cell_y))) - 1;
    return arrangeType == ArrangeType::Horizontal ? row * Count() + col : col * Count() + row;
}

void GridAndLoop::WarpContentByRange() {
    const Window w = ViewWindow();
    const float nearEdge = mHorizontal ? w.left : w.bottom;
    const float farEdge = mHorizontal ? w.right : w.top;
    const int cc = Count();
    const int total = std::max(1, CeilDiv(dataNum_, cc));
    const int widgetLines = reuse_item_count_ / cc;
    const float cell = static_cast<float>(mHorizontal ? cell_x : cell_y);
    const float half = std::trunc(cell / 2.0f);
    int first = 0;
    for (int k = 0; k < total; ++k) {
        const float p =
            mHorizontal ? static_cast<float>(k * cell_x) : -static_cast<float>(k * cell_y);
        if (p - half < farEdge + cell && p + half > nearEdge - cell) {
            first = k;
            break;
        }
    }
    // Near the end the strip is pulled back to finish on the last line; the clamp to 0 covers more
    // widget lines than data lines.
    if (first + widgetLines > total)
        first = total - widgetLines;
    first = std::max(0, first);
    for (int l = 0; l < reuse_item_count_; ++l) {
        SceneObject* widget = mChild[l].Get();
        if (widget == nullptr)
            continue;
        const int line = first + l / cc;
        const int place = l % cc;
        Vector2 p;
        if (mHorizontal) {
            p = {static_cast<float>(cell_x) * 0.5f + static_cast<float>(line * cell_x),
                 -static_cast<float>(cell_y) * 0.5f - static_cast<float>(place * cell_y)};
        } else {
            p = {static_cast<float>(place * cell_x + cell_x / 2),
                 -static_cast<float>(cell_y / 2) - static_cast<float>(line * cell_y)};
        }
        SetPosition(widget, p);
        const int index = getRealIndex(p);
        const bool inRange = index >= minIndex && index < dataNum_;
        const float axis = mHorizontal ? p.x : p.y;
        const bool visible = inRange && axis > nearEdge - cell && axis < farEdge + cell;
        // Scrolling vertically, the callback runs after SetActive and can override it; scrolling
        // horizontally, SetActive comes last and wins.
        if (!mHorizontal)
            widget->SetActive(visible);
        if (inRange && onInitializeItem)
            onInitializeItem(widget, l, index);
        if (mHorizontal)
            widget->SetActive(visible);
    }
}

void GridAndLoop::WrapContent(Vector2 position) {
    if (!hasReposition)
        return;
    const Window w = ViewWindow();
    const Vector2 centre{(w.left + w.right) / 2.0f, (w.top + w.bottom) / 2.0f};
    // While easing, easeValue_ is the target, and the scroll events caused by the easing must not
    // replace it. Otherwise it follows the scrolling, from 0 at the start to 1 at the end.
    if (!canEase_)
        easeValue_ = mHorizontal ? position.x : 1.0f - position.y;
    const float nearEdge = mHorizontal ? w.left : w.bottom;
    const float farEdge = mHorizontal ? w.right : w.top;
    const float cell = static_cast<float>(mHorizontal ? cell_x : cell_y);
    for (int i = 0; i < reuse_item_count_; ++i) {
        SceneObject* widget = mChild[i].Get();
        if (widget == nullptr)
            continue;
        const Vector2 now = PositionOf(widget);
        Vector2 candidate = now;
        // A reference, so the shifts below change candidate itself. With extents_ 200 and the
        // view's centre at -450, a widget at -150 is 300 off and moves by 400 to -550.
        float& axis = mHorizontal ? candidate.x : candidate.y;
        const float d = axis - (mHorizontal ? centre.x : centre.y);
        const bool moved = d < -extents_ || d > extents_;
        if (d < -extents_)
            axis += 2.0f * extents_;
        else if (d > extents_)
            axis -= 2.0f * extents_;
        if (moved) {
            // A jump longer than the set of widgets leaves a gap: lay everything out afresh.
            bool acceptable = true;
            if (mHorizontal) {
                acceptable =
                    axis > (mHorizontal ? now.x : now.y) ? axis >= w.left : axis <= w.right;
            } else {
                acceptable = axis > now.y ? axis >= w.top : axis <= w.bottom;
            }
            if (!acceptable) {
                WarpContentByRange();
                return;
            }
        }
        const int index = getRealIndex(candidate);
        const bool inRange = index >= minIndex && index < dataNum_;
        const bool visible = inRange && axis > nearEdge - cell && axis < farEdge + cell;
        if (!mHorizontal)
            widget->SetActive(visible);
        if (moved) {
            SetPosition(widget, candidate);
            if (inRange && onInitializeItem)
                onInitializeItem(widget, i, index);
        }
        if (mHorizontal)
            widget->SetActive(visible);
    }
}

void GridAndLoop::UpdateSelect() {
    // Without a selection easeValue_ stays as it is, which lets a position from SetScrollRectPos
    // survive RePosition(true).
    if (_selectIndex >= 0) {
        if (datarows_ < 1 || datacols_ < 1)
            return;
        float view, range, offset, cell;
        if (!mHorizontal) {
            view = SR_size.y;
            cell = static_cast<float>(cell_y);
            range = static_cast<float>(datarows_) * cell - view;
            offset = static_cast<float>(_selectIndex / datacols_) * cell;
        } else {
            view = SR_size.x;
            cell = static_cast<float>(cell_x);
            range = static_cast<float>(datacols_) * cell - view;
            offset = static_cast<float>(_selectIndex / datarows_) * cell;
        }
        if (range == 0.0f)
            range = view;
        // 20 rows of 100 in a view of 400 leave a range of 1600; row 8 starts at 800, so progress
        // is 0.5, or (800 - 150) / 1600 = 0.41 when centred.
        easeValue_ =
            ScrollToCenterOnSelected ? (offset - (view - cell) / 2.0f) / range : offset / range;
    }
    UpdateEase();
}

float GridAndLoop::CurrentProgress() const {
    const Engine::ScrollView* s = scroll_.Get();
    if (s == nullptr)
        return 0.0f;
    return mHorizontal ? s->HorizontalNormalizedPosition() : 1.0f - s->VerticalNormalizedPosition();
}

void GridAndLoop::SetProgress(float progress) {
    Engine::ScrollView* s = scroll_.Get();
    if (s == nullptr)
        return;
    if (mHorizontal) {
        if (std::fabs(s->HorizontalNormalizedPosition() - progress) > 0.0001f)
            s->SetHorizontalNormalizedPosition(progress);
    } else if (std::fabs(s->VerticalNormalizedPosition() - (1.0f - progress)) > 0.0001f) {
        s->SetVerticalNormalizedPosition(1.0f - progress);
    }
}

void GridAndLoop::UpdateEase() {
    easeValue_ = std::clamp(easeValue_, 0.0f, 1.0f);
    if (!EasyAnimation)
        SetProgress(easeValue_);
    else
        canEase_ = true;
}

void GridAndLoop::OnUpdate(float dt) {
    if (!canEase_ || !EasyAnimation)
        return;
    // Each step starts from the current progress and covers a share tempTime of the way left, a
    // share that grows from frame to frame. Within 0.005 of the target it stops without snapping,
    // and clearing canEase_ lets WrapContent write easeValue_ again.
    const float progress = Engine::Lerp(CurrentProgress(), easeValue_, tempTime);
    SetProgress(progress);
    if (std::fabs(progress - easeValue_) < 0.005f) {
        canEase_ = false;
        tempTime = 0.0f;
        return;
    }
    tempTime += EasySpeed * dt;
    if (tempTime > 1.0f)
        tempTime = 0.0f;
}

// Before the first layout RePosition does everything and update is not consulted. After it, update
// runs onInitializeItem again for the widgets in range, so they can show the new selection.
void GridAndLoop::SetSelectIndex(int index, bool update, bool scrollToSelected) {
    _selectIndex = index;
    if (!hasReposition) {
        RePosition(scrollToSelected);
        return;
    }
    if (scrollToSelected)
        UpdateSelect();
    if (update)
        WarpContentByRange();
}

void GridAndLoop::SetScrollRectPos(float ease) {
    if (Engine::ScrollView* s = scroll_.Get())
        s->StopMovement();
    easeValue_ = ease;
    if (!hasReposition) {
        RePosition(true);
        return;
    }
    UpdateEase();
    WarpContentByRange();
}

void GridAndLoop::ResetPosition() {
    if (Engine::ScrollView* s = scroll_.Get())
        s->StopMovement();
    SetScrollRectPos(0.0f);
}

// mHorizontal picks this up only when the widget list is built, so call it before the first
// RePosition.
void GridAndLoop::SetArrangeType(bool isVertical) {
    arrangeType = isVertical ? ArrangeType::Vertical : ArrangeType::Horizontal;
}

// Expects imax one above the present widget count: with 5 widgets, imax 6 and at least 6 data
// items, t takes slot 5, which is also its place in mChild. When the data needs no further widget,
// t is left untouched.
void GridAndLoop::AddItem(SceneObject* t, int imax) {
    if (t == nullptr || static_cast<int>(mChild.size()) >= imax)
        return;
    imax = std::min(imax, dataNum_);
    reuse_item_count_ = imax;
    if (static_cast<int>(mChild.size()) >= imax)
        return;
    mChild.emplace_back(t);
    Layout(0, imax);
    CountDataLines();
    if (Engine::ScrollView* s = scroll_.Get(); s && s->Owner()->Rect())
        SR_size = s->Owner()->Rect()->Size();
    const int slot = imax - 1;
    PlaceInCell(t, slot);
    const bool inRange = slot >= minIndex && slot < dataNum_;
    t->SetActive(inRange);
    if (inRange && onInitializeItem)
        onInitializeItem(t, slot, slot);
    ResizeContent();
}

int GridAndLoop::Index2RealIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(mChild.size()) || mChild[index].Get() == nullptr)
        return -1;
    return getRealIndex(PositionOf(mChild[index].Get()));
}

// Compares y only, so in a row of several the first in list order is returned, and hidden widgets
// match too.
SceneObject* GridAndLoop::getItemByPosY(float posY) const {
    for (const auto& ref : mChild) {
        SceneObject* w = ref.Get();
        if (w && std::fabs(PositionOf(w).y - posY) <= static_cast<float>(cell_y) / 2.0f)
            return w;
    }
    return nullptr;
}

}  // namespace Support
