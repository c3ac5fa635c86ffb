#pragma once

namespace Engine {
class SceneObject;
}

namespace Tessera {

/// The theme selection screen "SelectTheme" and the "ThemeButton" template of its list.
class SelectThemeLayout {
public:
    static Engine::SceneObject* Build(Engine::SceneObject* parent);
};

}  // namespace Tessera
