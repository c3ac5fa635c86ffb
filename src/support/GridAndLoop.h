#pragma once

#include <functional>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "support/ArrangeType.h"

namespace Engine {
class ScrollView;
class UIRect;
}  // namespace Engine

namespace Support {

/// A long list in a scroll view with a small fixed set of item widgets: the children of the
/// content object this component sits on. As the content scrolls, widgets leaving the window
/// on one side move to the other and are refilled, through onInitializeItem, for the entry
/// now at their place. Items sit in a grid of cell_x by cell_y cells, in content coordinates
/// with the origin at the content's top-left corner (y upwards).
///
/// Setting dataNum marks the layout stale; RePosition, SetSelectIndex or SetScrollRectPos
/// rebuild it. The widget list is collected once; later widgets come only through AddItem.
class GridAndLoop : public Engine::Component {
public:
    /// (widget, slot, data index).
    using InitializeItem = std::function<void(Engine::SceneObject*, int, int)>;

    bool ScrollToCenterOnSelected = false;
    bool EasyAnimation = false;
    /// Growth of the animation's interpolation factor per second.
    float EasySpeed = 0.05f;
    int cell_x = 100;
    int cell_y = 100;
    int minIndex = 0;
    ArrangeType arrangeType = ArrangeType::Horizontal;
    /// Items per row (Horizontal) or per column (Vertical); 0 counts as 1.
    int ConstraintCount = 0;
    InitializeItem onInitializeItem;

    int dataNum() const { return dataNum_; }
    void SetDataNum(int n);
    Engine::UIRect* CurrentRTrans() const;
    Engine::ScrollView* CurrentScrollRect() const { return scroll_.Get(); }
    void SetCurrentScrollRect(Engine::ScrollView* scroll) { scroll_ = scroll; }
    float easeValue() const { return easeValue_; }
    void SetEaseValue(float v) { easeValue_ = v; }
    int reuse_item_count() const { return reuse_item_count_; }
    float extents() const { return extents_; }
    bool IsAnimating() const { return canEase_; }
    const std::vector<Engine::Ref<Engine::SceneObject>>& Items() const { return mChild; }

    void RePosition(bool scrollToSelected = true);
    void SetSelectIndex(int index, bool update = true, bool scrollToSelected = true);
    void SetScrollRectPos(float ease);
    void ResetPosition();
    void SetArrangeType(bool isVertical);
    void AddItem(Engine::SceneObject* t, int imax);
    /// The data index at the current position of widget `index`.
    int Index2RealIndex(int index) const;
    Engine::SceneObject* getItemByPosY(float posY) const;
    int getRealIndex(Engine::Vector2 position) const;

    /// Interpolation factor of the running animation (one value shared by every list).
    static inline float tempTime = 0.0f;

protected:
    double UpdateDue() const override { return canEase_ && EasyAnimation ? kDueNow : kNeverDue; }
    void OnUpdate(float dt) override;
    void OnDestroyed() override;

private:
    struct Window {
        float left, right, bottom, top;
    };

    void Attach();
    void BuildWidgetList();
    void SizeForData();
    /// Rows and columns that all data entries occupy.
    void CountDataLines();
    void WarpContentByRange();
    void WrapContent(Engine::Vector2 position);
    void UpdateSelect();
    void UpdateEase();
    void SetProgress(float progress);
    float CurrentProgress() const;
    Window ViewWindow() const;
    void Layout(int lines, int count);
    void PlaceInCell(Engine::SceneObject* widget, int slot);
    void ResizeContent();
    int Count() const { return ConstraintCount <= 0 ? 1 : ConstraintCount; }
    static Engine::Vector2 PositionOf(const Engine::SceneObject* widget);
    static void SetPosition(Engine::SceneObject* widget, Engine::Vector2 p);

    Engine::Ref<Engine::ScrollView> scroll_;
    Engine::EventToken scrollToken_ = 0;
    std::vector<Engine::Ref<Engine::SceneObject>> mChild;
    int dataNum_ = 0;
    int reuse_item_count_ = 0;
    int datarows_ = 0;
    int datacols_ = 0;
    float extents_ = 0.0f;
    Engine::Vector2 SR_size;
    float easeValue_ = 0.0f;
    bool canEase_ = false;
    int _selectIndex = -1;
    bool mHorizontal = false;
    bool attached_ = false;
    bool listBuilt_ = false;
    bool hasReposition = false;
};

}  // namespace Support
