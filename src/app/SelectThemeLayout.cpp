#include "app/SelectThemeLayout.h"

#include "app/ShellWidgets.h"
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
    rect->SetSize({860, kRowHeight - 20});
    auto* button = o->AddComponent<ThemeButton>();
    button->imgBg = o->AddComponent<Engine::Image>();
    button->imgBorder = ShellWidgets::Panel(o, "Border", {0, 0}, {880, kRowHeight}, "PopUpTitle");
    button->imgBorder->SetSiblingIndex(0);
    Engine::SceneObject* sample = scene.CreateObject("Sample", o);
    auto* sampleRect = sample->AddComponent<Engine::UIRect>();
    sampleRect->SetSize({160, 160});
    sampleRect->SetAnchoredPosition({-320, 0});
    button->imgBlockSample = sample->AddComponent<Engine::Image>();
    button->txtThemeName = ShellWidgets::Label(o, "Name", "", {-40, 0}, {360, 120}, 52);
    button->btnSelect =
        ShellWidgets::ActionButton(o, "Select", "txtSelect", {290, 0}, {240, 120}, nullptr);
    button->btnActive =
        ShellWidgets::ActionButton(o, "Active", "txtActive", {290, 0}, {240, 120}, nullptr);
    button->btnUnlock = ShellWidgets::ActionButton(o, "Unlock", "", {290, 0}, {240, 120}, nullptr);
    button->txtUnlockPrice = ShellWidgets::Label(button->btnUnlock->Owner(), "Price", "", {20, 0},
                                                 {160, 100}, 48, "ButtonText");
    Engine::SceneObject* gem =
        ShellWidgets::Panel(button->btnUnlock->Owner(), "Gem", {-80, 0}, {60, 60}, "IconTint");
    gem->GetComponent<Engine::Image>()->SetSprite("Gem");
    button->gemsIcon = gem;
    return o;
}

}  // namespace

Engine::SceneObject* SelectThemeLayout::Build(Engine::SceneObject* parent) {
    Engine::Templates::Register("ThemeButton", BuildThemeButton);
    Engine::SceneObject* screen = ShellWidgets::Screen(parent, "SelectTheme");
    ShellWidgets::Backdrop(screen);
    Engine::SceneObject* panel =
        ShellWidgets::Panel(screen, "Panel", {0, 0}, {960, 1500}, "ScreenBG");
    auto* select = screen->AddComponent<SelectTheme>();
    Engine::Ref<SelectTheme> self = select;
    ShellWidgets::Label(panel, "Title", "txtThemeTitle", {0, 650}, {700, 110}, 72);
    Engine::SceneObject* list = parent->GetScene().CreateObject("List", panel);
    list->AddComponent<Engine::UIRect>()->SetSize({880, 1200});
    list->AddComponent<Engine::ScrollView>();
    Engine::SceneObject* items = parent->GetScene().CreateObject("Items", list);
    items->AddComponent<Engine::UIRect>();
    list->GetComponent<Engine::ScrollView>()->SetContent(items);
    select->themeListContent = items;
    select->itemSpacing = kRowHeight;
    ShellWidgets::CloseButton(panel, [self] {
        if (SelectTheme* s = self.Get())
            s->OnCloseButtonPressed();
    });
    return screen;
}

}  // namespace Tessera
