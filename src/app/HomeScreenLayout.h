#pragma once

namespace Engine {
class SceneObject;
}

namespace Tessera {

/// The home screen "HomeScreen" with its option panel.
class HomeScreenLayout {
public:
    static Engine::SceneObject* Build(Engine::SceneObject* parent);
};

}  // namespace Tessera
