#pragma once

namespace Engine {
class SceneObject;
}

namespace Tessera {

/// The gem counter button shown above the gem screens; a press opens the shop.
class CurrencyButtonLayout {
public:
    static Engine::SceneObject* Build(Engine::SceneObject* parent);
};

}  // namespace Tessera
