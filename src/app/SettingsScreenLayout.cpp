#include "app/SettingsScreenLayout.h"

#include "app/ShellWidgets.h"
#include "ui/SettingsScreen.h"
#include "ui/SwitchButton.h"

namespace Tessera {

namespace {

// One row: a label on the left, the switch on the right.
template <class Toggle>
Engine::SceneObject* ToggleRow(Engine::SceneObject* panel, const char* name, const char* textTag,
                               float y, const char* icon) {
    Engine::SceneObject* row = ShellWidgets::Panel(panel, name, {0, y}, {820, 130}, "PanelBG");
    ShellWidgets::Label(row, "Label", textTag, {-150, 0}, {480, 120}, 52, "BodyText");
    Engine::Button* button =
        ShellWidgets::ActionButton(row, "Switch", "", {300, 0}, {180, 100}, nullptr);
    SwitchButton* toggle = row->AddComponent<Toggle>();
    const std::string base = icon;
    toggle->button = button;
    toggle->image = button->GetComponent<Engine::Image>();
    toggle->onSprite = base + "_on";
    toggle->offSprite = base + "_off";
    return row;
}

}  // namespace

Engine::SceneObject* SettingsScreenLayout::Build(Engine::SceneObject* parent) {
    Engine::SceneObject* screen = ShellWidgets::Screen(parent, "Settings");
    ShellWidgets::Backdrop(screen);
    Engine::SceneObject* panel =
        ShellWidgets::Panel(screen, "Panel", {0, 0}, {960, 1600}, "ScreenBG");
    auto* settings = screen->AddComponent<SettingsScreen>();
    Engine::Ref<SettingsScreen> self = settings;
    auto call = [self](void (SettingsScreen::*handler)()) {
        return [self, handler] {
            if (SettingsScreen* s = self.Get())
                (s->*handler)();
        };
    };
    ShellWidgets::Label(panel, "Title", "txtSettingsTitle", {0, 700}, {700, 110}, 72);
    ToggleRow<SoundButton>(panel, "Sound", "txtSound", 520, "toggle_sound");
    ToggleRow<MusicButton>(panel, "Music", "txtMusic", 370, "toggle_music");
    settings->vibrationToggleButton =
        ToggleRow<VibrationButton>(panel, "Vibration", "txtVibration", 220, "toggle_vibration");
    ToggleRow<NotificationButton>(panel, "Notification", "txtNotification", 70,
                                  "toggle_notification");
    settings->selectLanguageButton =
        ShellWidgets::ActionButton(panel, "Language", "txtLanguage", {0, -100}, {820, 130},
                                   call(&SettingsScreen::OnSelectLanguageButtonPressed),
                                   "ButtonSecondary")
            ->Owner();
    settings->dataSettingsOption =
        ShellWidgets::ActionButton(panel, "DataSettings", "txtDataSettings", {0, -250}, {820, 130},
                                   call(&SettingsScreen::OnDataSettingsButtonPressed),
                                   "ButtonSecondary")
            ->Owner();
    settings->supportButton =
        ShellWidgets::ActionButton(panel, "Support", "txtSupport", {0, -400}, {820, 130},
                                   call(&SettingsScreen::OnSupportButtonPressed), "ButtonSecondary")
            ->Owner();
    ShellWidgets::ActionButton(panel, "PrivacyPolicy", "txtPrivacyPolicy", {0, -550}, {820, 130},
                               call(&SettingsScreen::OnPrivacyPolicyButtonPressed),
                               "ButtonSecondary");
    settings->txtVersion =
        ShellWidgets::Label(panel, "Version", "", {0, -700}, {800, 80}, 40, "BodyText");
    ShellWidgets::CloseButton(panel, call(&SettingsScreen::OnCloseButtonPressed));
    return screen;
}

}  // namespace Tessera
