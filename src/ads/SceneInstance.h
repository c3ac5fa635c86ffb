#pragma once

#include "platform/ClassState.h"
#include "platform/Ref.h"
#include "platform/Scene.h"

namespace Tessera {

/// The first component of type T placed in the loaded scene, found on first use and kept
/// (nullptr when there is none). For components that cannot derive from Singleton because
/// they already derive from another component.
template <class T>
class SceneInstance {
public:
    static T* Get() {
        if (T* kept = slot_.found.Get())
            return kept;
        Engine::Scene* scene = Engine::Scene::Current();
        if (scene == nullptr || scene->IsTearingDown())
            return nullptr;
        T* found = scene->FindComponent<T>(true);
        slot_.found = found;
        return found;
    }

private:
    struct Slot final : Engine::ClassState {
        Engine::Ref<T> found;
        void Reset() override { found.Reset(); }
    };
    static inline Slot slot_;
};

}  // namespace Tessera
