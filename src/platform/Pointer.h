#pragma once

#include "platform/Math.h"

namespace Engine {

class SceneObject;
class Component;

/// One pointer event as a handler receives it.
struct PointerEvent {
    /// Where the pointer is, in screen pixels (origin top-left, y down).
    Vector2 screenPosition;
    /// The topmost pointer target under the pointer at this event, or nullptr.
    SceneObject* target = nullptr;
    /// Where the pointer went down, in screen pixels.
    Vector2 pressPosition;
};

/// Implemented by components that take pointer events (alongside Component):
///
///     class Draggable : public Engine::Component, public Engine::PointerHandler { ... };
///
/// A press goes to the nearest handler, on the target or its ancestors, that takes presses;
/// the drag of that press to the nearest one that takes drags. A handler must be active and
/// enabled to receive anything.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    virtual void OnPointerDown(const PointerEvent& /*e*/) {}
    virtual void OnBeginDrag(const PointerEvent& /*e*/) {}
    virtual void OnDrag(const PointerEvent& /*e*/) {}
    virtual void OnEndDrag(const PointerEvent& /*e*/) {}
    virtual void OnPointerUp(const PointerEvent& /*e*/) {}
    /// A press and a release over the same handler, with no drag taken by another handler.
    virtual void OnPointerClick(const PointerEvent& /*e*/) {}

    /// Whether this handler takes down, up and click.
    virtual bool TakesPress() const { return true; }
    /// Whether this handler takes begin drag, drag and end drag.
    virtual bool TakesDrag() const { return true; }
    /// Whether OnDrag reads the event's target. Finding it tests the whole scene under the
    /// pointer, every frame of a drag; a handler that ignores it says no and gets nullptr.
    virtual bool NeedsDragTarget() const { return true; }
};

/// The pointer dispatcher. The back end feeds it from the scene's input hook; everything it
/// delivers runs at once, inside that call.
///
/// Pointer targets are images and texts whose pointer-target flag is set, on shown objects
/// with a UIRect, tested in their own rectangle (rotation and scale included). The topmost one
/// is the last in drawing order: depth first, children over their parent, later siblings over
/// earlier ones, later roots over earlier roots. An opacity group that does not block the
/// pointer hides its whole subtree from the test.
///
/// A drag begins once the pointer has moved DragThreshold() canvas units from where it went
/// down. When the drag goes to another handler than the press (a button inside a scroll view),
/// the press handler gets its pointer-up at that moment and no click follows.
class PointerInput {
public:
    static void Press(Vector2 screenPixels);
    static void Move(Vector2 screenPixels);
    static void Release(Vector2 screenPixels);

    /// The global switch. Switching off while the pointer is down ends that press at once
    /// (pointer-up and end of drag at the last position, no click), so nothing pressed is
    /// left half-pressed; presses while off are ignored until the pointer goes down again.
    static void SetEnabled(bool enabled);
    static bool IsEnabled();

    /// The device back key went down; call before the frame or from the input hook.
    static void PressBack();
    /// The same as PressBack (the name the back end was given first).
    static void BackKey() { PressBack(); }
    /// True in the frame the back key went down: the first frame in which it is read, no
    /// later than the frame after the press.
    static bool BackKeyDown();
    /// Clears the back key; the back end calls it after each frame.
    static void EndFrame();

    /// Movement, in canvas units, after which a press becomes a drag (10 unless set).
    static float DragThreshold();
    static void SetDragThreshold(float canvasUnits);

    /// The topmost pointer target under a screen point, or nullptr.
    static SceneObject* ObjectAt(Vector2 screenPixels);
    static bool IsPressed();
    static bool IsDragging();
    /// The component that took the current press, or nullptr.
    static Component* PressedHandler();
};

}  // namespace Engine
