#include "app/SelectThemeLayout.h"

#include <algorithm>

#include "app/LayoutKit.h"
#include "platform/Scene.h"
#include "platform/ScrollView.h"
#include "platform/Templates.h"
#include "platform/UIRect.h"
#include "shell/Screens.h"
#include "theme/UIThemeSettings.h"
#include "ui/SelectTheme.h"
#include "ui/ThemeButton.h"

namespace Tessera {

namespace {

constexpr float kRowHeight = 220.0f;

Engine::SceneObject* BuildThemeButton(Engine::SceneObject* parent) {
    Engine::Scene& scene = parent->GetScene();
    Engine::SceneObject* o = scene.CreateObject("ThemeButton", parent);
    auto* rect = o->AddComponent<Engine::UIRect>();
    rect->SetSize({880, kRowHeight});
    auto* button = o->AddComponent<ThemeButton>();
    // Every colour of a row comes from the theme it lists (set by ThemeButton), so no part
    // carries a tag of the theme in use: the border frames the row from behind.
    button->imgBorder = LayoutKit::Panel(o, "Border", {0, 0}, {880, kRowHeight}, "");
    button->imgBg = LayoutKit::Panel(o, "Background", {0, 0}, {860, kRowHeight - 20}, "")
                        ->GetComponent<Engine::Image>();
    Engine::SceneObject* sample = scene.CreateObject("Sample", o);
    auto* sampleRect = sample->AddComponent<Engine::UIRect>();
    sampleRect->SetSize({160, 160});
    sampleRect->SetAnchoredPosition({-320, 0});
    button->imgBlockSample = sample->AddComponent<Engine::Image>();
    button->txtThemeName = LayoutKit::Label(o, "Name", "", {-40, 0}, {360, 120}, 52, "");
    button->btnSelect =
        LayoutKit::ActionButton(o, "Select", "txtSelect", {290, 0}, {240, 120}, nullptr, "");
    button->btnActive =
        LayoutKit::ActionButton(o, "Active", "txtActive", {290, 0}, {240, 120}, nullptr, "");
    button->btnUnlock = LayoutKit::ActionButton(o, "Unlock", "", {290, 0}, {240, 120}, nullptr, "");
    button->txtUnlockPrice =
        LayoutKit::Label(button->btnUnlock->Owner(), "Price", "", {20, 0}, {160, 100}, 48, "");
    button->gemsIcon =
        LayoutKit::Picture(button->btnUnlock->Owner(), "Gem", {-80, 0}, {60, 60}, "Gem")->Owner();
    return o;
}

}  // namespace

Engine::SceneObject* SelectThemeLayout::Build(Engine::SceneObject* parent) {
    Engine::Templates::Register("ThemeButton", BuildThemeButton);
    Engine::SceneObject* screen = LayoutKit::Screen(parent, Screens::kSelectTheme);
    LayoutKit::Backdrop(screen);
    // The panel is as tall as the themes on offer need, up to a list of about five and a half
    // rows that scrolls: a few themes do not stand in a half-empty panel.
    int themes = 0;
    for (const ThemeConfig& t : UIThemeSettings::Load().allThemeConfigs)
        themes += t.isEnabled ? 1 : 0;
    const float listHeight =
        std::clamp(static_cast<float>(themes) * kRowHeight + 20.0f, 2 * kRowHeight, 1200.0f);
    const float panelHeight = listHeight + 300.0f;
    Engine::SceneObject* panel =
        LayoutKit::PopupPanel(screen, {0, 0}, {960, panelHeight}, "ScreenBG");
    auto* select = screen->AddComponent<SelectTheme>();
    Engine::Ref<SelectTheme> self = select;
    LayoutKit::Title(panel, "txtThemeTitle", panelHeight / 2 - 100, 72);
    Engine::SceneObject* list = parent->GetScene().CreateObject("List", panel);
    auto* listRect = list->AddComponent<Engine::UIRect>();
    listRect->SetSize({880, listHeight});
    listRect->SetAnchoredPosition({0, -panelHeight / 2 + 50 + listHeight / 2});
    list->AddComponent<Engine::ScrollView>();
    Engine::SceneObject* items = parent->GetScene().CreateObject("Items", list);
    items->AddComponent<Engine::UIRect>();
    list->GetComponent<Engine::ScrollView>()->SetContent(items);
    select->themeListContent = items;
    select->itemSpacing = kRowHeight;
    LayoutKit::CloseButton(panel, [self] {
        if (SelectTheme* s = self.Get())
            s->OnCloseButtonPressed();
    });
    return screen;
}

}  // namespace Tessera
