#pragma once

#include <memory>
#include <string_view>

#include "platform/Scene.h"

namespace Engine {

/// Runs a scene without a window at a fixed delta of 1/60 s. Constructing one resets every
/// piece of class-level state first, so each test starts from a clean world; destroying it
/// takes the scene down and resets again.
class Harness {
public:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;

    Harness();
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    Scene& GetScene() { return *scene_; }
    /// Runs the given number of frames.
    void Step(int frames = 1);
    /// Runs frames until at least `seconds` of game time have passed.
    void Advance(double seconds);
    /// An object by its full path from a root ("Canvas/Home/Play").
    SceneObject* Find(std::string_view path) const { return scene_->FindByPath(path); }

private:
    std::unique_ptr<Scene> scene_;
};

}  // namespace Engine
