#pragma once

#include "platform/Component.h"
#include "platform/Text.h"

namespace Tessera {

/// The settings screen ("Settings"): the switches, the language entry, the data settings,
/// the support and privacy pages and the version.
class SettingsScreen : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> dataSettingsOption;
    Engine::Ref<Engine::SceneObject> supportButton;
    Engine::Ref<Engine::SceneObject> vibrationToggleButton;
    Engine::Ref<Engine::SceneObject> selectLanguageButton;
    Engine::Ref<Engine::Text> txtVersion;

    void OnSupportButtonPressed();
    void OnPrivacyPolicyButtonPressed();
    void OnDataSettingsButtonPressed();
    void OnSelectLanguageButtonPressed();
    void OnCloseButtonPressed();

protected:
    void OnFirstUpdate() override;
    void OnEnabled() override;

private:
    void ShowVersion();

private:
    void OpenPageLater(std::string url);
};

}  // namespace Tessera
