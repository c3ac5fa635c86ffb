#pragma once

#include "platform/Math.h"

namespace Engine {
class SceneObject;
}

namespace Tessera {

/// How the toast looks: assets/FlowingTips.json.
struct FlowingTipsLook {
    Engine::Color textColor = Engine::Color::Black();
    Engine::Color plateColor{1.0f, 1.0f, 1.0f, 0.9f};
    float fontSize = 46.0f;
    Engine::Vector2 plateSize{940.0f, 120.0f};
    /// Where the toast starts, as a fraction of the screen height from the bottom.
    float restingHeight = 0.3f;

    template <class V>
    void Visit(V& v) {
        v("textColor", textColor);
        v("plateColor", plateColor);
        v("fontSize", fontSize);
        v("plateSize", plateSize);
        v("restingHeight", restingHeight);
    }
};

/// The toast ("FlowingTips"): hidden until a toast runs, never takes the pointer. Registers the
/// state dump member "toast" (its text, or null while none runs).
class FlowingTipsLayout {
public:
    static Engine::SceneObject* Build(Engine::SceneObject* parent);
};

}  // namespace Tessera
