#include "app/LanguageSelectionLayout.h"

#include "app/LayoutKit.h"
#include "platform/Scene.h"
#include "platform/ScrollView.h"
#include "platform/Templates.h"
#include "platform/UIRect.h"
#include "ui/LangaugeSelection.h"
#include "ui/LanguageButton.h"

namespace Tessera {

namespace {

Engine::SceneObject* BuildLanguageButton(Engine::SceneObject* parent) {
    // The null handler and empty text tag make ActionButton attach no click action and no "Label"
    // child, so ButtonLabel returns null for this button.
    Engine::Button* b = LayoutKit::ActionButton(parent, "LanguageButton", "", {0, 0}, {820, 130},
                                                nullptr, "PanelBG");
    Engine::SceneObject* o = b->Owner();
    auto* language = o->AddComponent<LanguageButton>();
    language->txtLangaugeName = LayoutKit::Label(o, "Name", "", {-60, 0}, {620, 120}, 52);
    Engine::SceneObject* check =
        LayoutKit::Panel(o, "CheckMark", {340, 0}, {80, 80}, "ButtonPrimary");
    // Panel adds an Image without a sprite, so the picture is set afterwards.
    check->GetComponent<Engine::Image>()->SetSprite("icon_check");
    language->imgCheckMark = check;
    language->imgLine = LayoutKit::Panel(o, "Line", {0, -64}, {820, 4}, "BodyText");
    return o;
}

}  // namespace

Engine::SceneObject* LanguageSelectionLayout::Build(Engine::SceneObject* parent) {
    Engine::Templates::Register("LanguageButton", BuildLanguageButton);
    Engine::SceneObject* screen = LayoutKit::Screen(parent, "SelectLangauge");
    LayoutKit::Backdrop(screen);
    Engine::SceneObject* panel = LayoutKit::PopupPanel(screen, {0, 0}, {960, 1400}, "ScreenBG");
    auto* selection = screen->AddComponent<LangaugeSelection>();
    Engine::Ref<LangaugeSelection> self = selection;
    LayoutKit::Title(panel, "txtSelectLanguageTitle", 600, 72);
    Engine::SceneObject* list = parent->GetScene().CreateObject("List", panel);
    list->AddComponent<Engine::UIRect>()->SetSize({840, 1100});
    list->AddComponent<Engine::ScrollView>();
    Engine::SceneObject* items = parent->GetScene().CreateObject("Items", list);
    items->AddComponent<Engine::UIRect>();
    list->GetComponent<Engine::ScrollView>()->SetContent(items);
    selection->languageListContent = items;
    selection->itemSpacing = 150;
    LayoutKit::CloseButton(panel, [self] {
        if (LangaugeSelection* s = self.Get())
            s->OnCloseButtonPressed();
    });
    return screen;
}

}  // namespace Tessera
