#include "app/SelectThemeLayout.h"

#include "app/LayoutKit.h"
#include "platform/Scene.h"
#include "platform/ScrollView.h"
#include "platform/Templates.h"
#include "platform/UIRect.h"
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
    Engine::SceneObject* screen = LayoutKit::Screen(parent, "SelectTheme");
    LayoutKit::Backdrop(screen);
    Engine::SceneObject* panel = LayoutKit::Panel(screen, "Panel", {0, 0}, {960, 1500}, "ScreenBG");
    auto* select = screen->AddComponent<SelectTheme>();
    Engine::Ref<SelectTheme> self = select;
    LayoutKit::Title(panel, "txtThemeTitle", 650, 72);
    Engine::SceneObject* list = parent->GetScene().CreateObject("List", panel);
    list->AddComponent<Engine::UIRect>()->SetSize({880, 1200});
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
