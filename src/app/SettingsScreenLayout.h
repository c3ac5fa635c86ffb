#pragma once

namespace Engine {
class SceneObject;
}

namespace Tessera {

/// The settings screen "Settings".
class SettingsScreenLayout {
public:
    static Engine::SceneObject* Build(Engine::SceneObject* parent);
};

}  // namespace Tessera
