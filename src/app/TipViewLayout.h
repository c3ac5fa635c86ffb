#pragma once

namespace Engine {
class SceneObject;
}

namespace Tessera {

/// The tip bubble; it never takes the pointer.
class TipViewLayout {
public:
    static Engine::SceneObject* Build(Engine::SceneObject* parent);
};

}  // namespace Tessera
