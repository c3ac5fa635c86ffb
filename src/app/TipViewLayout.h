#pragma once

#include "ui/TipPlacements.h"

namespace Engine {
class SceneObject;
}

namespace Tessera {

/// The tip bubble; it never takes the pointer.
class TipViewLayout {
public:
    static Engine::SceneObject* Build(Engine::SceneObject* parent);
    /// Where the built-in tips show: assets/TipPlacements.json (checked by --check-assets).
    static TipPlacements Placements();
};

}  // namespace Tessera
