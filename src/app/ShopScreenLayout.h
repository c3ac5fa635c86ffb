#pragma once

namespace Engine {
class SceneObject;
}

namespace Tessera {

/// The shop "Shop" with its free-gems entry.
class ShopScreenLayout {
public:
    static Engine::SceneObject* Build(Engine::SceneObject* parent);
};

}  // namespace Tessera
