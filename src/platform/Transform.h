#pragma once

#include <cstdint>

#include "platform/Math.h"
#include "platform/Redraw.h"

namespace Engine {

class SceneObject;

/// Position, rotation and scale of a scene object, local to its parent. The game is 2D: the
/// world rotation is the rotation about the view axis (z) through the parents; x and y angles
/// are kept but do not compose. Angles are in degrees and reported in [0, 360).
///
/// On an object with a UIRect the local position follows from the rectangle's anchors, pivot
/// and anchored position; setting it moves the anchored position.
///
/// The world values are cached: the renderer and the hit test read them for every object of
/// every frame, and walking the parents each time made a tree walk quadratic in its depth. A
/// change of the local values, of the object's or an ancestor's UIRect, or of the parent marks
/// the object and its subtree out of date; the next read works them out again.
class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}

    /// The scene object this transform belongs to.
    SceneObject* Owner() const { return &owner_; }

    Vector3 LocalPosition() const;
    void SetLocalPosition(Vector3 p);
    Vector3 LocalEulerAngles() const;
    void SetLocalEulerAngles(Vector3 degrees);
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) {
        if (Redraw::Set(localScale_, s))
            Invalidate();
    }

    Vector3 Position() const;
    void SetPosition(Vector3 world);
    /// World angles: z summed through the parents, in [0, 360).
    Vector3 EulerAngles() const;
    void SetEulerAngles(Vector3 worldDegrees);
    /// Product of the local scales up to the root.
    Vector3 LossyScale() const;

    /// Maps a point from this object's local space to world space, and back.
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    /// Marks the world values of this object and of everything below it out of date.
    void Invalidate();
    /// Changes each time this object's world values go out of date, so a cache of something
    /// worked out from them (a hit rectangle) knows when to work it out again.
    std::uint32_t WorldVersion() const { return version_; }
    /// Changes each time any object's world values go out of date.
    static std::uint64_t Generation() { return generation_; }

private:
    friend class UIRect;

    struct World {
        Vector3 position;
        Vector3 angles;  // in [0, 360)
        Vector3 scale;
        float cos = 1.0f;  // of the z angle, worked out once for every point turned
        float sin = 0.0f;
        bool turned = false;
    };
    const World& Cached() const;
    static Vector2 Turn(Vector2 p, const World& w, bool back);

    SceneObject& owner_;
    Vector3 localPosition_;
    Vector3 localEuler_;
    Vector3 localScale_ = Vector3::One();
    mutable World world_;
    // Out of date; whenever an object is, so is everything below it.
    mutable bool dirty_ = true;
    std::uint32_t version_ = 0;
    static inline std::uint64_t generation_ = 0;
};

}  // namespace Engine
