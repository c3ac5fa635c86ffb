#pragma once

#include <algorithm>

#include "platform/Component.h"
#include "platform/Redraw.h"

namespace Engine {

/// An opacity group: multiplies the opacity of everything below it, and can make its subtree
/// non-interactable or transparent to the pointer.
class UIGroup : public Component {
public:
    UIGroup() : Component(DrawKind::Group) {}
    float Alpha() const { return alpha_; }
    void SetAlpha(float a) { Redraw::Set(alpha_, std::clamp(a, 0.0f, 1.0f)); }
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    /// When false, pointer tests pass through everything below this group.
    bool BlocksPointer() const { return blocksPointer_; }
    void SetBlocksPointer(bool on) { blocksPointer_ = on; }
    PointerRole RoleForPointer() const override {
        return blocksPointer_ ? PointerRole::None : PointerRole::PassThrough;
    }

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksPointer_ = true;
};

}  // namespace Engine
