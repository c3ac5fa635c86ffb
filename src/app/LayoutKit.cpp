#include "app/LayoutKit.h"

#include <algorithm>

#include "app/BootSceneSettings.h"
#include "localization/LocalizedText.h"
#include "platform/Animator.h"
#include "platform/Assets.h"
#include "platform/UIGroup.h"
#include "platform/UIRect.h"
#include "theme/ImageColorTag.h"
#include "theme/TextColorTag.h"
#include "ui/UIController.h"

namespace Tessera {

namespace {

// The close button sits this far in from a panel's right edge (centre 60, half size 48),
// with a small margin.
constexpr float kCloseCorner = 120.0f;

// Both screen clips go through here, so opening and closing change the same two properties.
// Without a UIGroup only the scale changes.
void Pose(Engine::SceneObject& screen, float scale, float alpha) {
    screen.GetTransform().SetLocalScale({scale, scale, 1});
    if (auto* group = screen.GetComponent<Engine::UIGroup>())
        group->SetAlpha(alpha);
}

}  // namespace

Engine::SceneObject* LayoutKit::Rect(Engine::SceneObject* parent, const std::string& name,
                                     Engine::Vector2 position, Engine::Vector2 size) {
    Engine::SceneObject* o = parent->GetScene().CreateObject(name, parent);
    auto* rect = o->AddComponent<Engine::UIRect>();
    rect->SetSize(size);
    rect->SetAnchoredPosition(position);
    return o;
}

// The "Open" clip grows and fades in: at t = 0.5 the scale is 0.95 and the opacity 0.5. "Close"
// runs the same path backwards, from scale 1 and opacity 1 to 0.9 and 0, so it ends on the pose
// where "Open" begins.
Engine::SceneObject* LayoutKit::Screen(Engine::SceneObject* parent, const std::string& name) {
    Engine::SceneObject* o = parent->GetScene().CreateObject(name, parent);
    o->AddComponent<Engine::UIRect>()->Stretch();
    o->AddComponent<Engine::UIGroup>();
    auto* animator = o->AddComponent<Engine::Animator>();
    animator->AddState(
        "Open", Engine::AnimatorClip::Once(
                    0.2f, [](Engine::SceneObject& s, float t) { Pose(s, 0.9f + 0.1f * t, t); }));
    // The length comes from UIController so that the clip and the controller's closing time stay
    // equal; a separate number here could let them drift apart.
    animator->AddState(
        "Close", Engine::AnimatorClip::Once(
                     static_cast<float>(UIController::kCloseSeconds),
                     [](Engine::SceneObject& s, float t) { Pose(s, 1.0f - 0.1f * t, 1.0f - t); }));
    animator->SetDefaultState("Open");
    // The screen is returned inactive, so callers can fill it before anything shows; something
    // else must activate it.
    o->SetActive(false);
    return o;
}

Engine::SceneObject* LayoutKit::Panel(Engine::SceneObject* parent, const std::string& name,
                                      Engine::Vector2 position, Engine::Vector2 size,
                                      const std::string& colorTag) {
    Engine::SceneObject* o = Rect(parent, name, position, size);
    o->AddComponent<Engine::Image>();
    if (!colorTag.empty())
        o->AddComponent<ImageColorTag>(colorTag);
    return o;
}

Engine::SceneObject* LayoutKit::PopupPanel(Engine::SceneObject* parent, Engine::Vector2 position,
                                           Engine::Vector2 size, const std::string& colorTag) {
    // Drawn before the panel and wider than it, the edge shows only around it: a dark panel
    // would otherwise melt into the dimmed screen.
    const float edge = Engine::Assets::LoadRecord<BootSceneSettings>("BootScene").popupEdgeWidth;
    if (edge > 0) {
        Engine::SceneObject* frame = Panel(parent, "PanelEdge", position,
                                           {size.x + 2 * edge, size.y + 2 * edge}, "PopUpEdge");
        frame->GetComponent<Engine::Image>()->SetPointerTarget(false);
    }
    return Panel(parent, "Panel", position, size, colorTag);
}

Engine::SceneObject* LayoutKit::Backdrop(Engine::SceneObject* parent) {
    Engine::SceneObject* o = parent->GetScene().CreateObject("Backdrop", parent);
    o->AddComponent<Engine::UIRect>()->Stretch();
    o->AddComponent<Engine::Image>()->SetColor({0, 0, 0, 0.6f});
    return o;
}

// With an empty text tag no LocalizedText is attached, and the text stays as the caller sets it.
// That is the way to make labels filled at run time, such as names and scores.
Engine::Text* LayoutKit::Label(Engine::SceneObject* parent, const std::string& name,
                               const std::string& textTag, Engine::Vector2 position,
                               Engine::Vector2 size, float fontSize, const std::string& colorTag) {
    Engine::SceneObject* o = Rect(parent, name, position, size);
    auto* text = o->AddComponent<Engine::Text>();
    text->SetFontSize(fontSize);
    if (!colorTag.empty())
        o->AddComponent<TextColorTag>(colorTag);
    if (!textTag.empty())
        o->AddComponent<LocalizedText>(textTag);
    return text;
}

// The width loses kCloseCorner on both sides because the title is centred: a 960 wide panel gives
// 960 - 240 = 720. The panel must have a rectangle and be wider than 240, or the width is not
// positive.
Engine::Text* LayoutKit::Title(Engine::SceneObject* panel, const std::string& textTag, float y,
                               float fontSize) {
    const float width = panel->Rect()->Size().x - 2.0f * kCloseCorner;
    return Label(panel, "Title", textTag, {0, y}, {width, 110}, fontSize);
}

Engine::Image* LayoutKit::Picture(Engine::SceneObject* parent, const std::string& name,
                                  Engine::Vector2 position, Engine::Vector2 size,
                                  const std::string& sprite, bool pointerTarget) {
    Engine::SceneObject* o = Rect(parent, name, position, size);
    auto* image = o->AddComponent<Engine::Image>();
    image->SetSprite(sprite);
    image->SetPointerTarget(pointerTarget);
    return image;
}

Engine::Image* LayoutKit::Icon(Engine::SceneObject* parent, const std::string& name,
                               Engine::Vector2 position, Engine::Vector2 size,
                               const std::string& sprite, const std::string& colorTag) {
    Engine::Image* image = Picture(parent, name, position, size, sprite);
    image->Owner()->AddComponent<ImageColorTag>(colorTag);
    return image;
}

Engine::Button* LayoutKit::ActionButton(Engine::SceneObject* parent, const std::string& name,
                                        const std::string& textTag, Engine::Vector2 position,
                                        Engine::Vector2 size, std::function<void()> onClick,
                                        const std::string& colorTag) {
    Engine::SceneObject* o = Panel(parent, name, position, size, colorTag);
    auto* button = o->AddComponent<Engine::Button>();
    // An empty function is not attached, so a caller may pass nullptr and add its own handler
    // later.
    if (onClick)
        button->OnClick().Attach(std::move(onClick));
    // The font follows the button's height up to 56: a height of 96 gives 43.2, while 130 would
    // give 58.5 and is held at 56. An empty colour tag is passed on, so the label gets no
    // TextColorTag either.
    if (!textTag.empty())
        Label(o, "Label", textTag, {0, 0}, size, std::min(56.0f, size.y * 0.45f),
              colorTag.empty() ? "" : "ButtonText");
    return button;
}

// Finds the child by the name "Label" that ActionButton gives it. The result is null for a button
// made with an empty text tag, so callers that use it unchecked must have set one.
Engine::Text* LayoutKit::ButtonLabel(Engine::Button* button) {
    Engine::SceneObject* label = button->Owner()->FindChild("Label");
    return label ? label->GetComponent<Engine::Text>() : nullptr;
}

Engine::SceneObject* LayoutKit::Tab(Engine::SceneObject* parent, const std::string& name,
                                    const std::string& textTag, Engine::Vector2 position,
                                    float width, std::function<void()> onClick) {
    const Engine::Vector2 size{width, 110};
    Engine::Button* b =
        ActionButton(parent, name, textTag, position, size, std::move(onClick), "ButtonSecondary");
    ButtonLabel(b)->SetFontSize(42);
    // The chosen tab wears the main button colour across its face, under its label, so it
    // reads at a glance.
    Engine::SceneObject* selected = Panel(b->Owner(), "Selected", {0, 0}, size, "ButtonPrimary");
    selected->GetComponent<Engine::Image>()->SetPointerTarget(false);
    selected->SetAsFirstSibling();
    return selected;
}

std::vector<Engine::SceneObject*> LayoutKit::ModeTabs(Engine::SceneObject* panel, float top,
                                                      std::function<void(int)> onPressed) {
    // Two by two: mode names run long in some languages.
    const char* tags[] = {"txtClassicMode", "txtTimeMode", "txtBlastMode", "txtAdvanceMode",
                          "txtDailyChallenge"};
    std::vector<Engine::SceneObject*> markers;
    for (int i = 0; i < 5; ++i) {
        const bool daily = i == 4;
        const float x = daily ? 0.0f : (i % 2 == 0 ? -211.0f : 211.0f);
        const float y = top - 120.0f * static_cast<float>(i / 2);
        markers.push_back(Tab(panel, "Mode" + std::to_string(i), tags[i], {x, y},
                              daily ? 832.0f : 410.0f, [onPressed, i] { onPressed(i); }));
    }
    return markers;
}

// The position counts from the panel's centre: a 960 x 1400 panel puts the button at (420, 640).
// The panel's size is read once, so a later resize does not move the button.
Engine::Button* LayoutKit::CloseButton(Engine::SceneObject* panel, std::function<void()> onClick) {
    const Engine::Vector2 size = panel->Rect()->Size();
    // In the icon colour, which stands out from every theme's panels.
    Engine::Button* b = ActionButton(panel, "Close", "", {size.x / 2 - 60, size.y / 2 - 60},
                                     {96, 96}, std::move(onClick), "IconTint");
    b->Owner()->GetComponent<Engine::Image>()->SetSprite("icon_close");
    return b;
}

}  // namespace Tessera
