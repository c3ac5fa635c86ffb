#pragma once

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
    void SetLocalScale(Vector3 s) { Redraw::Set(localScale_, s); }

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

private:
    friend class UIRect;
    SceneObject& owner_;
    Vector3 localPosition_;
    Vector3 localEuler_;
    Vector3 localScale_ = Vector3::One();
};

}  // namespace Engine
