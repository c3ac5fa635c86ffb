#pragma once

namespace Engine {
class SceneObject;
}

namespace Tessera {

/// The consent question "ConsentSetting".
class ConsentScreenLayout {
public:
    static Engine::SceneObject* Build(Engine::SceneObject* parent);
};

}  // namespace Tessera
