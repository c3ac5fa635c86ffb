#pragma once

namespace Engine {
class SceneObject;
}

namespace Tessera {

/// Builds the tutorial screen beside the game screen: the two step texts, the 5 x 5 board with
/// the frame around the line being taught, the tray of three, the drag hand and the completion
/// popup; wires the tutorial's components to them. Registers the state dump member "tutorial"
/// and the asset check of the tutorial's pieces.
class TutorialScreen {
public:
    static constexpr int kContainerCount = 3;
    /// The screen's object name, as the screen stack shows it.
    static constexpr const char* kName = "TutorialScreen";

    /// Creates the screen, hidden, under `parent` and returns its root.
    static Engine::SceneObject* Build(Engine::SceneObject* parent);
};

}  // namespace Tessera
