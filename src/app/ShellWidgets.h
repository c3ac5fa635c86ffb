#pragma once

#include <functional>
#include <string>

#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Math.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"

namespace Tessera {

/// Building blocks of the menu layouts, in canvas units of the 1080 x 1920 reference. Every
/// colour comes from a theme tag and every visible text from a language tag.
class ShellWidgets {
public:
    /// A full-screen screen object, hidden, with an opacity group and an animator whose "Open"
    /// and "Close" clips fade and scale it.
    static Engine::SceneObject* Screen(Engine::SceneObject* parent, const std::string& name);
    /// A rectangle centred at `position` (from the parent's centre) with a themed image.
    static Engine::SceneObject* Panel(Engine::SceneObject* parent, const std::string& name,
                                      Engine::Vector2 position, Engine::Vector2 size,
                                      const std::string& colorTag);
    /// A full-parent dimmed backdrop that takes the pointer, so nothing below is pressed.
    static Engine::SceneObject* Backdrop(Engine::SceneObject* parent);
    /// A text; with a text tag it follows the current language.
    static Engine::Text* Label(Engine::SceneObject* parent, const std::string& name,
                               const std::string& textTag, Engine::Vector2 position,
                               Engine::Vector2 size, float fontSize,
                               const std::string& colorTag = "TitleText");
    /// A button with a themed image and, when `textTag` is set, a label.
    static Engine::Button* ActionButton(Engine::SceneObject* parent, const std::string& name,
                                        const std::string& textTag, Engine::Vector2 position,
                                        Engine::Vector2 size, std::function<void()> onClick,
                                        const std::string& colorTag = "ButtonPrimary");
    /// The label of a button made by ActionButton.
    static Engine::Text* ButtonLabel(Engine::Button* button);
    /// A round close button in the top-right corner of a panel.
    static Engine::Button* CloseButton(Engine::SceneObject* panel, std::function<void()> onClick);
};

}  // namespace Tessera
