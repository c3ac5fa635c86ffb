#pragma once

namespace Engine {
class SceneObject;
}

namespace Tessera {

/// The tool dialog (the screen controller's toolUseQuery): title, body, price, gems and advert
/// buttons.
class ToolDialogLayout {
public:
    static Engine::SceneObject* Build(Engine::SceneObject* parent);
};

}  // namespace Tessera
