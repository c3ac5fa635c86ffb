#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"

namespace Tessera {

/// The one kit every screen is built with, in canvas units of the 1080 x 1920 reference.
/// Positions are from the parent's centre. Colours come from theme tags and visible texts
/// from language tags, so every screen follows the theme and the language alike.
class LayoutKit {
public:
    /// Makes a button's press handler from a member function of a screen's component: the
    /// handler calls it while the component exists, and does nothing once it is gone.
    template <class C>
    static auto Caller(C* component) {
        Engine::Ref<C> self = component;
        return [self](void (C::*handler)()) {
            return [self, handler] {
                if (C* c = self.Get())
                    (c->*handler)();
            };
        };
    }
    /// A bare rectangle, for grouping and for components that need one.
    static Engine::SceneObject* Rect(Engine::SceneObject* parent, const std::string& name,
                                     Engine::Vector2 position, Engine::Vector2 size);
    /// A full-screen screen object, hidden, with an opacity group and an animator whose "Open"
    /// and "Close" clips fade and scale it.
    static Engine::SceneObject* Screen(Engine::SceneObject* parent, const std::string& name);
    /// A rectangle with a themed image (an empty tag: the image keeps its own colours).
    static Engine::SceneObject* Panel(Engine::SceneObject* parent, const std::string& name,
                                      Engine::Vector2 position, Engine::Vector2 size,
                                      const std::string& colorTag);
    /// A popup's panel, named "Panel", over its backdrop: a themed rectangle with an edge in
    /// the theme's "PopUpEdge" colour around it, as wide as the scene's settings say.
    static Engine::SceneObject* PopupPanel(Engine::SceneObject* parent, Engine::Vector2 position,
                                           Engine::Vector2 size, const std::string& colorTag);
    /// A full-parent dimmed backdrop that takes the pointer, so nothing below is pressed.
    static Engine::SceneObject* Backdrop(Engine::SceneObject* parent);
    /// A text; with a text tag it follows the current language, with a colour tag the theme.
    static Engine::Text* Label(Engine::SceneObject* parent, const std::string& name,
                               const std::string& textTag, Engine::Vector2 position,
                               Engine::Vector2 size, float fontSize,
                               const std::string& colorTag = "TitleText");
    /// A panel's title across its top, clear of the close button's corner.
    static Engine::Text* Title(Engine::SceneObject* panel, const std::string& textTag, float y,
                               float fontSize);
    /// A picture in its own colours that lets the pointer through unless asked.
    static Engine::Image* Picture(Engine::SceneObject* parent, const std::string& name,
                                  Engine::Vector2 position, Engine::Vector2 size,
                                  const std::string& sprite, bool pointerTarget = false);
    /// A picture tinted by a theme tag that lets the pointer through.
    static Engine::Image* Icon(Engine::SceneObject* parent, const std::string& name,
                               Engine::Vector2 position, Engine::Vector2 size,
                               const std::string& sprite, const std::string& colorTag = "IconTint");
    /// A button with a themed image and, when `textTag` is set, a label (with an empty colour
    /// tag both keep the colours they are given).
    static Engine::Button* ActionButton(Engine::SceneObject* parent, const std::string& name,
                                        const std::string& textTag, Engine::Vector2 position,
                                        Engine::Vector2 size, std::function<void()> onClick,
                                        const std::string& colorTag = "ButtonPrimary");
    /// The label of a button made by ActionButton.
    static Engine::Text* ButtonLabel(Engine::Button* button);
    /// A tab: a button with a label, and behind the label a face in the main button colour
    /// ("Selected", returned) that marks the chosen one.
    static Engine::SceneObject* Tab(Engine::SceneObject* parent, const std::string& name,
                                    const std::string& textTag, Engine::Vector2 position,
                                    float width, std::function<void()> onClick);
    /// The mode tabs "Mode0".."Mode4" of a panel, the row of the first at `top`: the four modes
    /// two by two, the day's challenge across the width below them. Their markers, in order.
    static std::vector<Engine::SceneObject*> ModeTabs(Engine::SceneObject* panel, float top,
                                                      std::function<void(int)> onPressed);
    /// A round close button in the top-right corner of a panel.
    static Engine::Button* CloseButton(Engine::SceneObject* panel, std::function<void()> onClick);
};

}  // namespace Tessera
