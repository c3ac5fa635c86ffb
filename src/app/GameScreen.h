#pragma once

#include "platform/Scene.h"

namespace Tessera {

/// Builds the game screen: the board, the tray with its three containers and rotation markers,
/// the score and best-score texts, the floating points, the reason banner, the countdown and
/// score-target bars, the tool buttons with their counters and the pause button; and wires the
/// game's components to them.
class GameScreen {
public:
    static constexpr int kContainerCount = 3;

    /// Creates the screen under `parent` (a canvas, or a new one when none is given) and returns
    /// its root, named "GamePlay" (the name the screen stack and the back key know).
    static Engine::SceneObject* Build(Engine::Scene& scene, Engine::SceneObject* parent = nullptr);
};

}  // namespace Tessera
