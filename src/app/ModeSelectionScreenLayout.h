#pragma once

namespace Engine {
class SceneObject;
}

namespace Tessera {

/// The mode selection "SelectMode": a button for each of the four modes and a close button.
class ModeSelectionScreenLayout {
public:
    static Engine::SceneObject* Build(Engine::SceneObject* parent);
};

}  // namespace Tessera
