#pragma once

namespace Engine {
class SceneObject;
}

namespace Tessera {

/// The statistics screen "StatisticsScreen": mode tabs over the chosen mode's figures.
class StatisticsScreenLayout {
public:
    static Engine::SceneObject* Build(Engine::SceneObject* parent);
};

}  // namespace Tessera
