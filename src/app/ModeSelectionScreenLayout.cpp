#include "app/ModeSelectionScreenLayout.h"

#include "app/LayoutKit.h"
#include "ui/SelectMode.h"

namespace Tessera {

Engine::SceneObject* ModeSelectionScreenLayout::Build(Engine::SceneObject* parent) {
    Engine::SceneObject* screen = LayoutKit::Screen(parent, "SelectMode");
    LayoutKit::Backdrop(screen);
    Engine::SceneObject* panel = LayoutKit::PopupPanel(screen, {0, 0}, {900, 1200}, "ScreenBG");
    auto* select = screen->AddComponent<SelectMode>();
    Engine::Ref<SelectMode> self = select;
    LayoutKit::Title(panel, "txtSelectModeTitle", 480, 68);
    struct Entry {
        const char* name;
        const char* textTag;
        GameMode mode;
    };
    const Entry entries[] = {
        {"ClassicMode", "txtClassicMode", GameMode::Classic},
        {"TimeMode", "txtTimeMode", GameMode::Timed},
        {"BlastMode", "txtBlastMode", GameMode::Blast},
        {"AdvanceMode", "txtAdvanceMode", GameMode::Advance},
    };
    float y = 250;
    for (const Entry& e : entries) {
        const GameMode mode = e.mode;
        LayoutKit::ActionButton(panel, e.name, e.textTag, {0, y}, {700, 170}, [self, mode] {
            if (SelectMode* s = self.Get())
                s->OnModeButtonPressed(mode);
        });
        y -= 210;
    }
    LayoutKit::CloseButton(panel, [self] {
        if (SelectMode* s = self.Get())
            s->OnCloseButtonPressed();
    });
    return screen;
}

}  // namespace Tessera
