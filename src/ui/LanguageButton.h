#pragma once

#include "localization/LocalizedLanguage.h"
#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/Text.h"

namespace Tessera {

/// One language of the language list; the active one carries a check mark. The press comes
/// from the button on the same object.
class LanguageButton : public Engine::Component {
public:
    LocalizedLanguage currentButtonLanaguage;
    Engine::Ref<Engine::Text> txtLangaugeName;
    Engine::Ref<Engine::SceneObject> imgCheckMark;
    Engine::Ref<Engine::SceneObject> imgLine;
    bool isActiveLangauge = false;

    void SetLanaguage(const LocalizedLanguage& lang, bool isActive);
    void OnLanagueButtonPressed();
    void OnLanguageChanged(const LocalizedLanguage& lang);

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace Tessera
