#pragma once

#include "platform/Component.h"

namespace Tessera {

/// The row of shortcut buttons on the home screen.
class OptionPanel : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> themeSettingButton;
    Engine::Ref<Engine::SceneObject> rankButton;

    void OnSettingsButtonPressed();
    void OnShopButtonPressed();
    void OnLanguageButtonPressed();
    void OnRateButtonPressed();
    void OnThemeButtonPressed();
    /// Signs in to the game centre, then shows its boards.
    void OnRankButtonPressed();
    void OnStatisticsButtonPressed();

protected:
    void OnFirstUpdate() override;

private:
    void Open(const Engine::Ref<Engine::SceneObject>& screen);
};

}  // namespace Tessera
