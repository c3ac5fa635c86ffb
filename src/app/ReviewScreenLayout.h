#pragma once

namespace Engine {
class SceneObject;
}

namespace Tessera {

/// The review prompt "ReviewAppScreen" with ten half-stars.
class ReviewScreenLayout {
public:
    static Engine::SceneObject* Build(Engine::SceneObject* parent);
};

}  // namespace Tessera
