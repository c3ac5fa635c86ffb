#pragma once

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Math.h"
#include "platform/Pointer.h"
#include "platform/Ref.h"

namespace Engine {

/// A scroll view: its own UIRect is the visible window; the content (a UI object below it, not
/// rotated or scaled against it) moves inside when dragged. Released, the content keeps its
/// speed and slows down (inertia); pulled past an edge it follows the finger less and less
/// and springs back when let go (elastic edges). Content smaller than the window rests at its
/// top-left corner.
///
/// Normalised positions run 0..1: horizontal 0 shows the left edge, vertical 0 the bottom edge
/// (vertical 1 is the top). OnValueChanged carries them whenever the content has moved.
/// Presses pass through to the widgets inside; only drags are taken.
class ScrollView : public Component, public PointerHandler {
public:
    SceneObject* Content() const { return content_.Get(); }
    void SetContent(SceneObject* content) { content_ = content; }
    bool Horizontal() const { return horizontal_; }
    void SetHorizontal(bool on) { horizontal_ = on; }
    bool Vertical() const { return vertical_; }
    void SetVertical(bool on) { vertical_ = on; }
    bool Inertia() const { return inertia_; }
    void SetInertia(bool on) { inertia_ = on; }
    /// Fraction of the speed kept after one second of coasting.
    float DecelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float rate) { decelerationRate_ = rate; }
    /// Time the content takes, roughly, to spring back inside.
    float Elasticity() const { return elasticity_; }
    void SetElasticity(float seconds) { elasticity_ = seconds; }

    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float x);
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float y);

    /// Stops coasting at once (a spring-back past an edge still completes).
    void StopMovement() { velocity_ = {}; }
    /// Content speed in window units per second.
    Vector2 Velocity() const { return velocity_; }
    bool IsDragging() const { return dragging_; }

    Event<Vector2>& OnValueChanged() { return onValueChanged_; }

    void OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnEndDrag(const PointerEvent& e) override;
    bool TakesPress() const override { return false; }

protected:
    double UpdateDue() const override;
    void OnUpdate(float dt) override;
    void OnDisabled() override;

private:
    Rect ViewBounds() const;
    Rect ContentBounds() const;
    Vector2 ContentPosition() const;
    void SetContentPosition(Vector2 p);
    /// How far the content, moved by delta, must go back to lie inside (0 where it does).
    Vector2 Offset(Vector2 delta) const;
    Vector2 LocalPoint(Vector2 screen) const;
    void RaiseIfMoved();

    Ref<SceneObject> content_;
    Event<Vector2> onValueChanged_;
    Vector2 velocity_;
    Vector2 pointerStart_;
    Vector2 contentStart_;
    Vector2 previousPosition_;
    Vector2 lastRaised_{-1.0f, -1.0f};
    float decelerationRate_ = 0.135f;
    float elasticity_ = 0.1f;
    bool horizontal_ = true;
    bool vertical_ = true;
    bool inertia_ = true;
    bool dragging_ = false;
};

}  // namespace Engine
