#pragma once

#include <cstdint>

#include "platform/Component.h"
#include "platform/Math.h"

namespace Engine {

/// A rectangular hit area for the world-space point test. Its rectangle lies in the object's
/// local space: the object's UIRect unless a size is set, then `Size()` around `Offset()`
/// from the pivot. It takes part in the test while the component is enabled and its object is
/// shown.
class HitArea : public Component {
public:
    /// The local rectangle used by the test.
    Rect LocalRect() const;
    Vector2 Size() const { return size_; }
    void SetSize(Vector2 size);
    Vector2 Offset() const { return offset_; }
    void SetOffset(Vector2 offset);
    /// Goes back to following the object's UIRect.
    void UseRect();
    /// The world rectangle (axis-aligned bounds of the turned rectangle).
    Rect WorldRect() const;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    Vector2 size_;
    Vector2 offset_;
    bool ownSize_ = false;
};

/// The point test over every hit area: "the first enabled hit area that contains this world
/// point", in the plane z = 0 (z is ignored), in the order the areas were created.
///
/// The fit check calls it thousands of times in one frame, so world rectangles are cached.
/// The cache is rebuilt when a hit area is created, destroyed or resized; a query after a
/// transform changed (of an area's object or an ancestor: moved, turned, scaled, reparented, its
/// UIRect changed) works out again just the rectangles of the objects that moved. Being
/// enabled and shown is looked at in every query. Queries allocate nothing.
class HitAreas {
public:
    static HitArea* FirstAt(Vector2 world);
    /// Rebuilds every rectangle at the next query.
    static void Invalidate();
    /// Number of live hit areas, shown or hidden.
    static std::size_t Count();
};

}  // namespace Engine
