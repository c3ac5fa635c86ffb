#include "app/SettingsScreenLayout.h"

#include "app/LayoutKit.h"
#include "ui/SettingsScreen.h"
#include "ui/SwitchButton.h"

namespace Tessera {

namespace {

// One row: a label on the left, the switch on the right.
template <class Toggle>
Engine::SceneObject* ToggleRow(Engine::SceneObject* panel, const char* name, const char* textTag,
                               float y, const char* icon) {
    Engine::SceneObject* row = LayoutKit::Panel(panel, name, {0, y}, {820, 130}, "PanelBG");
    LayoutKit::Label(row, "Label", textTag, {-150, 0}, {480, 120}, 52, "BodyText");
    Engine::Button* button =
        LayoutKit::ActionButton(row, "Switch", "", {300, 0}, {180, 100}, nullptr, "SwitchTint");
    // Toggle has to derive from SwitchButton, whose fields are filled below. The switch was made
    // without a click handler; the component gets the button instead.
    SwitchButton* toggle = row->AddComponent<Toggle>();
    // Name stem of the two sprites: "toggle_sound" gives "toggle_sound_on" and "toggle_sound_off".
    const std::string base = icon;
    toggle->button = button;
    toggle->image = button->GetComponent<Engine::Image>();
    toggle->onSprite = base + "_on";
    toggle->offSprite = base + "_off";
    return row;
}

}  // namespace

Engine::SceneObject* SettingsScreenLayout::Build(Engine::SceneObject* parent) {
    Engine::SceneObject* screen = LayoutKit::Screen(parent, "Settings");
    LayoutKit::Backdrop(screen);
    Engine::SceneObject* panel = LayoutKit::PopupPanel(screen, {0, 0}, {960, 1600}, "ScreenBG");
    auto* settings = screen->AddComponent<SettingsScreen>();
    auto call = LayoutKit::Caller(settings);
    LayoutKit::Title(panel, "txtSettingsTitle", 700, 72);
    ToggleRow<SoundButton>(panel, "Sound", "txtSound", 520, "toggle_sound");
    ToggleRow<MusicButton>(panel, "Music", "txtMusic", 370, "toggle_music");
    settings->vibrationToggleButton =
        ToggleRow<VibrationButton>(panel, "Vibration", "txtVibration", 220, "toggle_vibration");
    ToggleRow<NotificationButton>(panel, "Notification", "txtNotification", 70,
                                  "toggle_notification");
    settings->selectLanguageButton =
        LayoutKit::ActionButton(panel, "Language", "txtLanguage", {0, -100}, {820, 130},
                                call(&SettingsScreen::OnSelectLanguageButtonPressed),
                                "ButtonSecondary")
            ->Owner();
    settings->dataSettingsOption =
        LayoutKit::ActionButton(panel, "DataSettings", "txtDataSettings", {0, -250}, {820, 130},
                                call(&SettingsScreen::OnDataSettingsButtonPressed),
                                "ButtonSecondary")
            ->Owner();
    settings->supportButton =
        LayoutKit::ActionButton(panel, "Support", "txtSupport", {0, -400}, {820, 130},
                                call(&SettingsScreen::OnSupportButtonPressed), "ButtonSecondary")
            ->Owner();
    LayoutKit::ActionButton(panel, "PrivacyPolicy", "txtPrivacyPolicy", {0, -550}, {820, 130},
                            call(&SettingsScreen::OnPrivacyPolicyButtonPressed), "ButtonSecondary");
    settings->txtVersion =
        LayoutKit::Label(panel, "Version", "", {0, -700}, {800, 80}, 40, "BodyText");
    LayoutKit::CloseButton(panel, call(&SettingsScreen::OnCloseButtonPressed));
    return screen;
}

}  // namespace Tessera
