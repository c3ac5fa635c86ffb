#pragma once

namespace Engine {
class SceneObject;
}

namespace Tessera {

/// The message dialog "CommonMessageScreen": title, text and one or two buttons.
class MessageScreenLayout {
public:
    static Engine::SceneObject* Build(Engine::SceneObject* parent);
};

}  // namespace Tessera
