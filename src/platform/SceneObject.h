#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Ref.h"
#include "platform/Transform.h"

namespace Engine {

class Component;
class Scene;
class UIRect;

/// A node of the scene tree: a name, a transform, components, and children in sibling order
/// (later siblings draw on top and are hit first). Objects are created and destroyed through
/// the Scene; destroying is deferred to the end of the frame.
class SceneObject final : public Tracked {
public:
    SceneObject(Scene& scene, std::string name);
    ~SceneObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Scene& GetScene() const { return scene_; }
    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }
    /// The rectangle of a UI object, or nullptr.
    UIRect* Rect() const { return rect_; }

    // Showing and hiding.
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // The tree.
    SceneObject* Parent() const { return parent_; }
    /// Moves the object under a new parent (nullptr: a root), last among its siblings.
    /// With keepWorldPosition the world position is kept; otherwise the local one.
    void SetParent(SceneObject* parent, bool keepWorldPosition = false);
    std::size_t ChildCount() const { return children_.size(); }
    SceneObject* Child(std::size_t index) const { return children_[index].get(); }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    bool IsChildOf(const SceneObject* ancestor) const;
    /// A direct child by name.
    SceneObject* FindChild(std::string_view name) const;
    /// A descendant by a path of names below this object ("Panel/Buttons/Play").
    SceneObject* FindByPath(std::string_view path) const;
    /// The first descendant with the name, depth first in sibling order (shown or hidden).
    SceneObject* FindInDescendants(std::string_view name) const;
    /// The names from the root down to this object, joined with '/'.
    std::string Path() const;

    // Components.
    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    /// This object first, then its descendants depth first; hidden ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeHidden = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeHidden = false) const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    /// Destroys this object and its subtree at the end of the frame.
    void Destroy();
    bool IsDestroyPending() const { return destroyPending_; }

private:
    friend class Scene;
    friend class UIRect;

    Component* Attach(std::unique_ptr<Component> component);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeHidden) const;

    Scene& scene_;
    std::string name_;
    Transform transform_;
    UIRect* rect_ = nullptr;
    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyPending_ = false;
};

template <class T, class... Args>
T* SceneObject::AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component));
    return raw;
}

template <class T>
T* SceneObject::GetComponent() const {
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get()))
            return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get()))
            out.push_back(t);
    }
    return out;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeHidden) const {
    if (!includeHidden && !activeInHierarchy_)
        return nullptr;
    if (T* t = GetComponent<T>())
        return t;
    for (const auto& child : children_) {
        if (T* t = child->GetComponentInChildren<T>(includeHidden))
            return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeHidden) const {
    std::vector<T*> out;
    CollectInChildren(out, includeHidden);
    return out;
}

template <class T>
void SceneObject::CollectInChildren(std::vector<T*>& out, bool includeHidden) const {
    if (!includeHidden && !activeInHierarchy_)
        return;
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get()))
            out.push_back(t);
    }
    for (const auto& child : children_)
        child->CollectInChildren(out, includeHidden);
}

}  // namespace Engine

#include "platform/Component.h"
