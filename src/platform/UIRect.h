#pragma once

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Redraw.h"

namespace Engine {

/// The rectangle of a UI object, laid out in its parent's rectangle.
///
/// Anchors are fractions of the parent rectangle (0,0 lower left, 1,1 upper right); the pivot is
/// the fraction of this rectangle that sits at the anchored position. The size is the parent's
/// size between the anchors plus `SizeDelta`. A parent without a rectangle counts as an empty
/// rectangle at its origin. Local space has the pivot at (0, 0) and y growing upwards.
class UIRect final : public Component {
public:
    Vector2 AnchorMin() const { return anchorMin_; }
    Vector2 AnchorMax() const { return anchorMax_; }
    Vector2 Pivot() const { return pivot_; }
    void SetAnchorMin(Vector2 a) { Change(anchorMin_, a); }
    void SetAnchorMax(Vector2 a) { Change(anchorMax_, a); }
    void SetAnchors(Vector2 min, Vector2 max) {
        Change(anchorMin_, min);
        Change(anchorMax_, max);
    }
    void SetPivot(Vector2 p) { Change(pivot_, p); }

    Vector2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vector2 p) { Change(anchoredPosition_, p); }
    /// The anchored position with the local z.
    Vector3 AnchoredPosition3D() const;
    void SetAnchoredPosition3D(Vector3 p);

    Vector2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 s) { Change(sizeDelta_, s); }
    /// The resulting width and height.
    Vector2 Size() const;
    /// Sets SizeDelta so that the resulting size is `size` with the current anchors.
    void SetSize(Vector2 size);

    /// Lower-left and upper-right corners relative to the anchors (as a layout editor shows them).
    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);

    /// Stretches over the whole parent rectangle (anchors 0..1, no offsets).
    void Stretch();

    /// The rectangle in local space (pivot at the origin).
    Rect LocalRect() const;
    /// The axis-aligned bounds of the rectangle in world space (scale applied, rotation ignored).
    Rect WorldRect() const;

    /// The position of the pivot in the parent's local space.
    Vector2 LocalPivotPosition() const;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    // Every value here places this object and sizes its children's rectangles, so a change
    // moves the whole subtree.
    void Change(Vector2& field, Vector2 value);
    void Moved();
    Vector2 ParentSize() const;
    Vector2 AnchorReference() const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100.0f, 100.0f};
};

}  // namespace Engine
