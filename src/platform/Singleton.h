#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "platform/ClassState.h"
#include "platform/Scene.h"

namespace Engine {

/// Base of every manager component that exists once.
///
/// Instance() returns the registered instance. When none is registered it looks for a component
/// of the type in the loaded scene (shown or hidden) and registers it; when there is none
/// either, it creates a scene object named "Controller", attaches a new component and returns
/// that. A component of the type attached while none is registered registers itself; one
/// attached while another instance is registered is rejected: it gets no hooks and its scene
/// object is destroyed at the end of the frame, so the first one wins. Destroying the
/// registered instance unregisters it. While a scene is being taken down, Instance() creates
/// nothing and may return nullptr. In a scene whose builder has built every single instance
/// (Scene::SetSingletonsBuilt), creating one is a fault: a debug build logs a warning naming
/// the type, and the empty instance is still returned, as in a release build.
///
/// `Base` lets a variant of a manager be a manager of its own: `Singleton<Variant, Manager>`
/// derives from Manager but registers, finds and rejects in Variant's own slot, so one
/// Manager and one Variant live side by side and Manager::Instance() never returns the Variant.
/// The debug build's warning of a single instance created in a scene that should have had it.
void WarnCreated(const std::type_info& type);

template <class T, class Base = Component>
class Singleton : public Base {
public:
    static T* Instance() {
        if (slot_.instance != nullptr)
            return slot_.instance;
        Scene* scene = Scene::Current();
        if (scene == nullptr || scene->IsTearingDown())
            return nullptr;
        for (T* found : scene->FindComponents<T>(true)) {
            if (found->SingletonSlot() == &slot_) {
                slot_.instance = found;
                return found;
            }
        }
#ifndef NDEBUG
        if (scene->SingletonsBuilt())
            WarnCreated(typeid(T));
#endif
        SceneObject* obj = scene->CreateObject("Controller");
        return obj->template AddComponent<T>();
    }

    /// The registered instance without creating one.
    static T* InstanceIfExists() {
        return slot_.instance;
    }

    const void* SingletonSlot() const override {
        return &slot_;
    }

protected:
    bool RegisterSelf() override {
        if (slot_.instance == nullptr) {
            slot_.instance = static_cast<T*>(this);
            return true;
        }
        return slot_.instance == this;
    }

    void UnregisterSelf() override {
        if (slot_.instance == this)
            slot_.instance = nullptr;
    }

private:
    struct Slot final : ClassState {
        T* instance = nullptr;
        void Reset() override { instance = nullptr; }
    };
    static inline Slot slot_;
};

/// A plain single object (not a component), created by the first call of getInstance().
/// ClassState::ResetAll() deletes it.
template <class T>
class SingleObject {
public:
    static T* getInstance() {
        if (!holder_.instance)
            holder_.instance = std::make_unique<T>();
        return holder_.instance.get();
    }

private:
    struct Holder final : ClassState {
        std::unique_ptr<T> instance;
        void Reset() override { instance.reset(); }
    };
    static inline Holder holder_;
};

}  // namespace Engine
