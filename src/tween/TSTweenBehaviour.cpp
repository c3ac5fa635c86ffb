/*
 * Writes an interpolated number or vector to the transform or anchor property that a tween's
 * animationType selects. The value's type picks the overload: a float sets one axis, a Vector2
 * sets the flat anchored position, and a Vector3 sets a whole position, rotation or scale. Each
 * overload ignores the animation types that belong to the others, so value type and animationType
 * have to match or nothing is written. A null thisTransform also turns a call into a no-op.
 */
#include "tween/TSTweenBehaviour.h"

#include "platform/SceneObject.h"
#include "platform/UIRect.h"

namespace Tessera {

using Engine::Vector2;
using Engine::Vector3;

// A one-axis write reads the whole vector, replaces one component and writes it back. With a local
// scale of (1, 2, 3), LocalScaleY and v = 5 give (1, 5, 3).
void TSTweenBehaviour::SetValue(float v) {
    if (thisTransform == nullptr)
        return;
    Engine::Transform& t = *thisTransform;
    // Null when the object has no UIRect; the three Anchor cases then write nothing, while the
    // transform cases do not depend on it.
    Engine::UIRect* rect = t.Owner()->Rect();
    switch (animationType) {
        case AnimationType::AnchorX:
            if (rect != nullptr)
                rect->SetAnchoredPosition({v, rect->AnchoredPosition().y});
            break;
        case AnimationType::AnchorY:
            if (rect != nullptr)
                rect->SetAnchoredPosition({rect->AnchoredPosition().x, v});
            break;
        case AnimationType::AnchorZ:
            if (rect != nullptr) {
                // The 3D form is read because x and y must go back unchanged together with the new
                // z.
                const Vector3 p = rect->AnchoredPosition3D();
                rect->SetAnchoredPosition3D({p.x, p.y, v});
            }
            break;
        case AnimationType::PositionX: {
            const Vector3 p = t.Position();
            t.SetPosition({v, p.y, p.z});
            break;
        }
        case AnimationType::PositionY: {
            const Vector3 p = t.Position();
            t.SetPosition({p.x, v, p.z});
            break;
        }
        case AnimationType::PositionZ: {
            const Vector3 p = t.Position();
            t.SetPosition({p.x, p.y, v});
            break;
        }
        case AnimationType::LocalPositionX: {
            const Vector3 p = t.LocalPosition();
            t.SetLocalPosition({v, p.y, p.z});
            break;
        }
        case AnimationType::LocalPositionY: {
            const Vector3 p = t.LocalPosition();
            t.SetLocalPosition({p.x, v, p.z});
            break;
        }
        case AnimationType::LocalPositionZ: {
            const Vector3 p = t.LocalPosition();
            t.SetLocalPosition({p.x, p.y, v});
            break;
        }
        case AnimationType::LocalRotationToX: {
            const Vector3 e = t.LocalEulerAngles();
            t.SetLocalEulerAngles({v, e.y, e.z});
            break;
        }
        case AnimationType::LocalRotationToY: {
            const Vector3 e = t.LocalEulerAngles();
            t.SetLocalEulerAngles({e.x, v, e.z});
            break;
        }
        // Both types set z to v as an absolute angle: RotateByZ does not add v to the current
        // rotation here.
        case AnimationType::LocalRotationToZ:
        case AnimationType::RotateByZ: {
            const Vector3 e = t.LocalEulerAngles();
            t.SetLocalEulerAngles({e.x, e.y, v});
            break;
        }
        case AnimationType::LocalScaleX: {
            const Vector3 s = t.LocalScale();
            t.SetLocalScale({v, s.y, s.z});
            break;
        }
        case AnimationType::LocalScaleY: {
            const Vector3 s = t.LocalScale();
            t.SetLocalScale({s.x, v, s.z});
            break;
        }
        case AnimationType::LocalScaleZ: {
            const Vector3 s = t.LocalScale();
            t.SetLocalScale({s.x, s.y, v});
            break;
        }
        // Types for whole vectors or widgets, such as Position or Alpha, end here and leave the
        // object untouched.
        default:
            break;
    }
}

// Only one type takes two components, so a plain test stands in for the switch.
void TSTweenBehaviour::SetValue(Vector2 v) {
    if (thisTransform == nullptr || animationType != AnimationType::AnchoredPosition)
        return;
    if (Engine::UIRect* rect = thisTransform->Owner()->Rect())
        rect->SetAnchoredPosition(v);
}

void TSTweenBehaviour::SetValue(Vector3 v) {
    if (thisTransform == nullptr)
        return;
    Engine::Transform& t = *thisTransform;
    switch (animationType) {
        case AnimationType::AnchoredPosition3D:
            // Without a UIRect the value is dropped; it is not redirected to the transform's
            // position.
            if (Engine::UIRect* rect = t.Owner()->Rect())
                rect->SetAnchoredPosition3D(v);
            break;
        case AnimationType::Position:
            t.SetPosition(v);
            break;
        case AnimationType::LocalPosition:
            t.SetLocalPosition(v);
            break;
        case AnimationType::LocalRotationTo:
            t.SetLocalEulerAngles(v);
            break;
        case AnimationType::LocalScale:
            t.SetLocalScale(v);
            break;
        default:
            break;
    }
}

}  // namespace Tessera
