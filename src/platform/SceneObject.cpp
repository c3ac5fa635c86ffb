/*
 * Implements a named tree node that owns its children and components, with its links to siblings,
 * parent and scene. Structural changes move unique_ptr ownership between a parent's child list and
 * the scene's roots_. Work that reaches hooks is handed to the Scene: visibility goes through
 * PropagateActive, new components through Register, and destruction through a deferred request.
 */
#include "platform/SceneObject.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/Redraw.h"
#include "platform/Scene.h"

namespace Engine {

SceneObject::SceneObject(Scene& scene, std::string name)
    : scene_(scene), name_(std::move(name)), transform_(*this) {}

SceneObject::~SceneObject() {
    // Children before components, so that nothing below outlives what it hangs from.
    children_.clear();
    components_.clear();
}

// Under a hidden parent only the object's own flag changes; PropagateActive finds the effective
// state unchanged and sends no hooks.
void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active)
        return;
    activeSelf_ = active;
    Redraw::Mark();
    scene_.PropagateActive(this, parent_ == nullptr || parent_->activeInHierarchy_);
}

bool SceneObject::IsChildOf(const SceneObject* ancestor) const {
    for (const SceneObject* p = parent_; p != nullptr; p = p->parent_) {
        if (p == ancestor)
            return true;
    }
    return false;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPosition) {
    if (parent == parent_)
        return;
    // IsChildOf does not count an object as its own child, hence the separate test for this.
    // Either case would close a loop in the tree.
    if (parent == this || (parent != nullptr && parent->IsChildOf(this))) {
        Log::Error("Cannot move '" + Path() + "' under its own descendant");
        return;
    }
    // Read before the move, while the old parent chain still defines them.
    const Vector3 worldPosition = transform_.Position();
    const Vector3 worldAngles = transform_.EulerAngles();
    const Vector3 worldScale = transform_.LossyScale();

    Redraw::Mark();
    // This local is the sole owner between the two lists; dropping the result would delete the
    // object being moved.
    std::unique_ptr<SceneObject> self = scene_.DetachFromParent(this);
    parent_ = parent;
    (parent != nullptr ? parent->children_ : scene_.roots_).push_back(std::move(self));
    transform_.Invalidate();

    if (keepWorldPosition) {
        transform_.SetPosition(worldPosition);
        transform_.SetEulerAngles(worldAngles);
        const Vector3 ps = parent != nullptr ? parent->transform_.LossyScale() : Vector3::One();
        // A world scale of 2 under a parent scaled by 4 gives a local scale of 0.5. On an axis
        // where the parent's scale is 0, the world value is used as it is.
        auto div = [](float v, float s) { return s == 0.0f ? v : v / s; };
        transform_.SetLocalScale(
            {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
    }
    // Comes last, so that hooks fired by a change of visibility see the new parent and transform.
    scene_.PropagateActive(this, parent == nullptr || parent->activeInHierarchy_);
}

int SceneObject::SiblingIndex() const {
    const auto& list = parent_ != nullptr ? parent_->children_ : scene_.roots_;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this)
            return static_cast<int>(i);
    }
    return -1;
}

void SceneObject::SetSiblingIndex(int index) {
    auto& list = parent_ != nullptr ? parent_->children_ : scene_.roots_;
    const int from = SiblingIndex();
    if (from < 0)
        return;
    // The target is the final position, after removal. Moving A to 2 in [A, B, C, D] leaves [B, C,
    // D] and then gives [B, C, A, D].
    const int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (from == to)
        return;
    Redraw::Mark();
    auto owned = std::move(list[from]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(owned));
}

void SceneObject::SetAsLastSibling() {
    // Any index beyond the end is clamped to the last place.
    SetSiblingIndex(1 << 30);
}
void SceneObject::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

SceneObject* SceneObject::FindChild(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->name_ == name)
            return child.get();
    }
    return nullptr;
}

// Follows the first child that matches each segment and does not go back to try a sibling of the
// same name. An empty path yields null, not this object.
SceneObject* SceneObject::FindByPath(std::string_view path) const {
    const SceneObject* at = this;
    while (!path.empty() && at != nullptr) {
        const std::size_t slash = path.find('/');
        at = at->FindChild(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<SceneObject*>(at == this ? nullptr : at);
}

// Depth first: a child's whole subtree is searched before its next sibling. Hidden objects are
// found too.
SceneObject* SceneObject::FindInDescendants(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->name_ == name)
            return child.get();
        if (SceneObject* found = child->FindInDescendants(name))
            return found;
    }
    return nullptr;
}

std::string SceneObject::Path() const {
    return parent_ == nullptr ? name_ : parent_->Path() + "/" + name_;
}

// The owner and the list entry are set before Register, whose hooks and activation rely on them.
// The returned component may have been rejected, with its object already queued for destruction.
Component* SceneObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->owner_ = this;
    Redraw::Mark();
    components_.push_back(std::move(component));
    scene_.Register(raw);
    return raw;
}

void SceneObject::Destroy() {
    scene_.RequestDestroy(this);
}

}  // namespace Engine
