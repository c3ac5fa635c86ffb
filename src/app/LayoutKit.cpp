#include "app/LayoutKit.h"

#include "localization/LocalizedText.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "platform/UIGroup.h"
#include "platform/UIRect.h"

namespace Tessera {

using Engine::SceneObject;
using Engine::Vector2;

SceneObject* LayoutKit::Rect(Engine::Scene& scene, const std::string& name, SceneObject* parent,
                             Vector2 pos, Vector2 size) {
    SceneObject* obj = scene.CreateObject(name, parent);
    auto* rect = obj->AddComponent<Engine::UIRect>();
    rect->SetAnchoredPosition(pos);
    rect->SetSize(size);
    return obj;
}

Engine::Text* LayoutKit::Label(Engine::Scene& scene, const std::string& name, SceneObject* parent,
                               Vector2 pos, Vector2 size, float fontSize, const std::string& text,
                               const std::string& textTag) {
    SceneObject* obj = Rect(scene, name, parent, pos, size);
    auto* label = obj->AddComponent<Engine::Text>();
    label->SetFontSize(fontSize);
    label->SetText(text);
    if (!textTag.empty())
        obj->AddComponent<LocalizedText>(textTag);
    return label;
}

Engine::Image* LayoutKit::Picture(Engine::Scene& scene, const std::string& name,
                                  SceneObject* parent, Vector2 pos, Vector2 size,
                                  const std::string& sprite) {
    SceneObject* obj = Rect(scene, name, parent, pos, size);
    auto* image = obj->AddComponent<Engine::Image>();
    image->SetSprite(sprite);
    image->SetPointerTarget(false);
    return image;
}

Engine::Button* LayoutKit::TextButton(Engine::Scene& scene, const std::string& name,
                                      SceneObject* parent, Vector2 pos, Vector2 size,
                                      const std::string& sprite, const std::string& textTag,
                                      std::function<void()> onClick) {
    SceneObject* obj = Rect(scene, name, parent, pos, size);
    obj->AddComponent<Engine::UIGroup>();
    auto* image = obj->AddComponent<Engine::Image>();
    image->SetSprite(sprite);
    auto* button = obj->AddComponent<Engine::Button>();
    button->OnClick().Attach(std::move(onClick));
    if (!textTag.empty())
        Label(scene, "Caption", obj, {0, 0}, size, 52, textTag, textTag);
    return button;
}

}  // namespace Tessera
