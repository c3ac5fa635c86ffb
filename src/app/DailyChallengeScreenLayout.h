#pragma once

namespace Engine {
class SceneObject;
}

namespace Tessera {

/// The day's challenge screen "DailyChallengeScreen": the month's calendar, the days in a row,
/// and today's play button.
class DailyChallengeScreenLayout {
public:
    static Engine::SceneObject* Build(Engine::SceneObject* parent);
};

}  // namespace Tessera
