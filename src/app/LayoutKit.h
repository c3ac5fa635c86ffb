#pragma once

#include <functional>
#include <string>

#include "platform/Math.h"

namespace Engine {
class Scene;
class SceneObject;
class Text;
class Image;
class Button;
}  // namespace Engine

namespace Tessera {

/// Small builders for the end-of-game screens: rectangles, labels, pictures and buttons.
class LayoutKit {
public:
    static Engine::SceneObject* Rect(Engine::Scene& scene, const std::string& name,
                                     Engine::SceneObject* parent, Engine::Vector2 pos,
                                     Engine::Vector2 size);
    /// A label; with a text tag it follows the current language.
    static Engine::Text* Label(Engine::Scene& scene, const std::string& name,
                               Engine::SceneObject* parent, Engine::Vector2 pos,
                               Engine::Vector2 size, float fontSize, const std::string& text,
                               const std::string& textTag = {});
    static Engine::Image* Picture(Engine::Scene& scene, const std::string& name,
                                  Engine::SceneObject* parent, Engine::Vector2 pos,
                                  Engine::Vector2 size, const std::string& sprite);
    /// A button with an opacity group, a background and a caption, clicking `onClick`.
    static Engine::Button* TextButton(Engine::Scene& scene, const std::string& name,
                                      Engine::SceneObject* parent, Engine::Vector2 pos,
                                      Engine::Vector2 size, const std::string& sprite,
                                      const std::string& textTag, std::function<void()> onClick);
};

}  // namespace Tessera
