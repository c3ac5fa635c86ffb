#pragma once

namespace Engine {
class SceneObject;
}

namespace Tessera {

/// The only way screens are shown and hidden, so the screen stack stays in step with what is
/// on screen.
class UIExtentions {
public:
    /// Shows the screen, brings it in front of its siblings and, with addToStack, pushes its
    /// name. Showing a screen whose close animation is still running cancels that close.
    static void Activate(Engine::SceneObject* target, bool addToStack);
    /// With an animator: plays "Close" and hides the screen and pops its name 0.3 s later.
    /// Without one (or when already hidden): hides and pops at once.
    static void Deactivate(Engine::SceneObject* target);
};

}  // namespace Tessera
