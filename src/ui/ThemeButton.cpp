#include "ui/ThemeButton.h"

#include <string>

#include "localization/LocalizationManager.h"
#include "platform/PreferenceStore.h"
#include "profile/CurrencyManager.h"
#include "shell/ButtonPress.h"
#include "shell/UIExtentions.h"
#include "theme/ThemeManager.h"
#include "theme/UITheme.h"
#include "ui/UIController.h"

namespace Tessera {

namespace {

void ShowObject(const Engine::Ref<Engine::SceneObject>& object, bool show) {
    if (object)
        object->SetActive(show);
}

void ShowButton(const Engine::Ref<Engine::Button>& button, bool show) {
    if (button)
        button->Owner()->SetActive(show);
}

void SetSampleOpacity(const Engine::Ref<Engine::Image>& sample, float alpha) {
    if (!sample)
        return;
    // Only alpha is replaced, so the tint of the sample is kept.
    Engine::Color c = sample->GetColor();
    c.a = alpha;
    sample->SetColor(c);
}

}  // namespace

void ThemeButton::OnFirstUpdate() {
    Engine::Ref<ThemeButton> self = this;
    // Select and Unlock share one handler, which decides by itself what a press means; btnActive
    // gets none, so pressing it does nothing here.
    for (Engine::Button* button : {btnSelect.Get(), btnUnlock.Get()}) {
        if (button == nullptr)
            continue;
        button->OnClick().Attach([self] {
            if (ThemeButton* me = self.Get())
                me->OnThemeButtonPressed();
        });
    }
}

void ThemeButton::OnEnabled() {
    ThemeManager::OnThemeChangedEvent.Attach(
        [this](const std::string& name) { OnThemeChanged(name); }, this);
    LocalizationManager::OnLanguageChangedEvent.Attach(
        [this](const LocalizedLanguage&) { ShowThemeName(); }, this);
    ShowThemeName();
}

void ThemeButton::OnDisabled() {
    ThemeManager::OnThemeChangedEvent.DetachOwner(this);
    LocalizationManager::OnLanguageChangedEvent.DetachOwner(this);
}

void ThemeButton::ShowThemeName() {
    if (!txtThemeName || currentSelectedTheme.themeName.empty())
        return;
    // The theme's name in the game's language where the tables have one ("txtTheme_" + name).
    LocalizationManager* localization = LocalizationManager::Instance();
    const std::string localized =
        localization->LocalizesEveryText()
            ? localization->GetTextWithTag("txtTheme_" + currentSelectedTheme.themeName)
            : std::string();
    txtThemeName->SetText(localized.empty() ? currentSelectedTheme.themeName : localized);
}

void ThemeButton::SetTheme(const ThemeConfig& settings, bool unlockStatus, bool isActive) {
    currentSelectedTheme = settings;
    const UITheme* theme = settings.uiTheme.get();
    auto colour = [theme](const char* tag, auto& widget) {
        if (theme == nullptr || !widget)
            return;
        if (const Engine::Color* c = theme->FindColor(tag))
            widget->SetColor(*c);
    };
    colour("GPBG", imgBg);
    if (txtThemeName) {
        ShowThemeName();
        colour("PopUpText", txtThemeName);
    }
    if (imgBlockSample)
        imgBlockSample->SetSprite(settings.demoSprite);
    auto buttonColour = [&](const char* tag, const Engine::Ref<Engine::Button>& button) {
        if (!button)
            return;
        Engine::Ref<Engine::Image> image = button->GetComponent<Engine::Image>();
        colour(tag, image);
    };
    buttonColour("PopUpButton", btnSelect);
    buttonColour("UnlockThemeButton", btnUnlock);
    buttonColour("PopUpTitle", btnActive);
    // The captions of the three buttons, in the listed theme's button text colour.
    for (const Engine::Ref<Engine::Button>& button : {btnSelect, btnUnlock, btnActive}) {
        if (!button)
            continue;
        for (std::size_t i = 0; i < button->Owner()->ChildCount(); ++i) {
            Engine::Ref<Engine::Text> caption =
                button->Owner()->Child(i)->GetComponent<Engine::Text>();
            colour("ButtonText", caption);
        }
    }
    if (imgBorder) {
        Engine::Ref<Engine::Image> border = imgBorder->GetComponent<Engine::Image>();
        colour("PopUpTitle", border);
    }
    if (txtUnlockPrice)
        txtUnlockPrice->SetText(std::to_string(settings.unlockCost));

    isUnlockedTheme = unlockStatus;
    isActiveTheme = isActive;
    ShowObject(imgBorder, isActive);
    ShowButton(btnUnlock, !unlockStatus);
    ShowButton(btnSelect, unlockStatus && !isActive);
    ShowButton(btnActive, unlockStatus && isActive);
    SetSampleOpacity(imgBlockSample, unlockStatus ? 1.0f : 0.1f);
}

void ThemeButton::OnThemeButtonPressed() {
    if (!ButtonPress::GateOnly())
        return;
    ButtonPress::BlockTouch(0.25f);
    ButtonPress::Feedback();
    // The stored key decides between buying and applying, not isUnlockedTheme, which only mirrors
    // the value given to SetTheme or set by UnlockTheme.
    if (!Engine::Preferences().HasKey(ThemeManager::UnlockKey(currentSelectedTheme.themeName)))
        UnlockTheme();
    else
        ThemeManager::Instance()->SetTheme(currentSelectedTheme);
}

void ThemeButton::UnlockTheme() {
    UIController* controller = UIController::Instance();
    // Payment comes before anything is recorded: if the gems cannot be deducted, the shop opens
    // and neither the key nor the flag changes.
    if (!CurrencyManager::Instance()->DeductGems(currentSelectedTheme.unlockCost)) {
        UIExtentions::Activate(controller->shopScreen.Get(), true);
        return;
    }
    if (gemsIcon)
        controller->PlayDeductGemsAnimation(gemsIcon->GetTransform().Position(), 0.1f);
    Engine::Preferences().SetInt(ThemeManager::UnlockKey(currentSelectedTheme.themeName), 1);
    isUnlockedTheme = true;
    Invoke(kUpdateUIAfterUnlock, kUnlockRevealSeconds, [this] { UpdateUIAfterUnlock(); });
}

void ThemeButton::UpdateUIAfterUnlock() {
    ShowButton(btnUnlock, false);
    ShowButton(btnSelect, true);
    SetSampleOpacity(imgBlockSample, 1.0f);
}

void ThemeButton::OnThemeChanged(const std::string& themeName) {
    // A locked entry shows neither Select nor Active, so a theme change must not touch its
    // buttons.
    if (!isUnlockedTheme)
        return;
    // When the theme changes from A to B, B's entry matches the name and gains the border and
    // Active button, while A's entry fails the match and, being active until now, gets Select
    // back. Entries that were neither stay as they are.
    if (themeName == currentSelectedTheme.themeName) {
        if (!isActiveTheme) {
            ShowObject(imgBorder, true);
            ShowButton(btnActive, true);
            ShowButton(btnSelect, false);
            isActiveTheme = true;
        }
        return;
    }
    if (isActiveTheme) {
        ShowObject(imgBorder, false);
        ShowButton(btnActive, false);
        ShowButton(btnSelect, true);
    }
    isActiveTheme = false;
}

}  // namespace Tessera
