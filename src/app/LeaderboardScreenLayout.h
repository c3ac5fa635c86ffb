#pragma once

namespace Engine {
class SceneObject;
}

namespace Tessera {

/// The local game centre's board screen "LeaderboardScreen": mode and best/total tabs over a
/// table of ten ranks.
class LeaderboardScreenLayout {
public:
    static Engine::SceneObject* Build(Engine::SceneObject* parent);
};

}  // namespace Tessera
