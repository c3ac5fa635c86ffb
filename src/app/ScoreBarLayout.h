#pragma once

namespace Engine {
class SceneObject;
}  // namespace Engine

namespace Tessera {

/// Puts the score-target behaviour on the game screen's bar object: the two gifts (at the
/// first threshold and at the end of the cycle), their glows and animations, and the
/// ScoreModeProgresssBar wired to the bar's fill image "imgScoreBar".
class ScoreBarLayout {
public:
    static void Build(Engine::SceneObject* bar);
};

}  // namespace Tessera
