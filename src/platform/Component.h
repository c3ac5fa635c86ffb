#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>

#include "platform/Ref.h"
#include "platform/Routine.h"

namespace Engine {

class SceneObject;
class Scene;
class Transform;

/// Behaviour attached to a scene object. The scene calls the hooks below at fixed moments:
///
/// - OnCreated: once, right after the component is attached (shown or hidden).
/// - OnEnabled / OnDisabled: when the component becomes active (enabled, and its object shown
///   in the hierarchy) and when it stops being active, also through a parent. They always
///   alternate, starting with OnEnabled. Within one show or hide, objects are visited parent
///   first, then children in sibling order; each object's components in attach order.
/// - OnFirstUpdate: once in the component's life, in the first frame it is active, before any
///   OnUpdate of that frame. A component attached during a frame starts in the next one.
/// - OnUpdate(dt): every frame while active, after every due OnFirstUpdate; components in the
///   order they were attached.
/// - OnDestroyed: once, when the destroy takes effect at the end of the frame (after
///   OnDisabled if it was active). Children are visited after their parent.
/// - OnAppPause(paused) / OnAppQuit: sent to every active component.
///
/// Delayed calls (Invoke) run whether the object is shown or hidden, and are dropped when the
/// component is destroyed. Routines stop when the object is hidden (see Routine).
class Component : public Tracked {
public:
    Component() = default;
    ~Component() override = default;

    SceneObject* Owner() const { return owner_; }
    Transform& GetTransform() const;
    Scene& GetScene() const;

    /// The component's own switch; it is active only when enabled and its object is shown.
    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    /// The single-instance slot the component registers in (Singleton), or none.
    virtual const void* SingletonSlot() const { return nullptr; }

    /// How the pointer's hit test sees this component: something it can stop at (an image or
    /// text that is a pointer target), something that hides its object's subtree from it (an
    /// opacity group that lets the pointer through), or neither. The test asks each component
    /// of every shown object under the pointer, so it is a virtual call rather than a cast.
    enum class PointerRole : std::uint8_t { None, Target, PassThrough };
    virtual PointerRole RoleForPointer() const { return PointerRole::None; }

    /// What a renderer draws of this component, fixed by its class: the walk over every shown
    /// object reads it instead of casting each component to each drawn kind.
    enum class DrawKind : std::uint8_t { None, Group, Image, Text, Sprite, Text3D, Particles };
    DrawKind KindForDrawing() const { return drawKind_; }

    template <class T>
    T* GetComponent() const;

    /// Removes this component from its object at the end of the frame.
    void Destroy();

    /// When this component's frame update next has work to do, in game time: a time not after
    /// Time() for the next frame (the default for a component with an update of its own), a
    /// later time, or kNeverDue while it only answers input or other components. A still
    /// window sleeps until the earliest time of the scene's (Scene::NextDue).
    static constexpr double kDueNow = -std::numeric_limits<double>::infinity();
    static constexpr double kNeverDue = std::numeric_limits<double>::infinity();
    virtual double UpdateDue() const { return kDueNow; }

    /// Game time of the current frame and the frame's delta, in seconds.
    double Time() const;
    float DeltaTime() const;

    // Delayed calls, addressed by the operation's name. Requests are never merged: two Invokes
    // of one name schedule two calls. A call registered during a frame runs in a later frame.
    void Invoke(std::string name, double delay, std::function<void()> call);
    /// First call after `delay`, then every `rate` seconds until cancelled (rate must be > 0).
    void InvokeRepeating(std::string name, double delay, double rate, std::function<void()> call);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;
    bool IsInvoking() const { return pendingInvokes_ > 0; }

    /// Starts a routine, which runs at once up to its first wait. On a hidden object nothing
    /// starts (a warning is logged) and the handle is empty.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

protected:
    explicit Component(DrawKind kind) : drawKind_(kind) {}

    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnFirstUpdate() {}
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppQuit() {}

    /// Called before OnCreated; returning false rejects the component (used by Singleton): it
    /// gets no hooks and its object is destroyed.
    virtual bool RegisterSelf() { return true; }
    /// Called before OnDestroyed.
    virtual void UnregisterSelf() {}

    /// While resting, frames skip this component's OnUpdate; it keeps its place in the update
    /// order. For an update with nothing to do until the component itself is woken (a particle
    /// effect between bursts): a scene holds many of those, and most frames would visit them.
    void SetResting(bool resting);

private:
    friend class Scene;
    friend class SceneObject;

    /// Every frame while active (see above). Most components have none: this base version
    /// takes the component off the scene's update list, so later frames skip it. Private, so
    /// that no override can call it and drop itself from the list.
    virtual void OnUpdate(float dt);

    SceneObject* owner_ = nullptr;
    std::uint32_t registryIndex_ = UINT32_MAX;
    std::uint32_t updaterIndex_ = UINT32_MAX;
    std::uint32_t pendingInvokes_ = 0;
    std::uint32_t liveRoutines_ = 0;
    DrawKind drawKind_ = DrawKind::None;
    bool enabled_ = true;
    bool active_ = false;  // between OnEnabled and OnDisabled
    bool started_ = false;
    bool rejected_ = false;
    bool destroyed_ = false;
    bool resting_ = false;
};

}  // namespace Engine

#include "platform/SceneObject.h"

namespace Engine {
template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
}  // namespace Engine
