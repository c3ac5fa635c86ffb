#pragma once

#include <string>

#include "localization/LocalizedLanguage.h"
#include "platform/Component.h"

namespace Tessera {

/// The language screen ("SelectLangauge"): one button per usable language, built from a
/// template when the screen is first shown.
class LangaugeSelection : public Engine::Component {
public:
    /// The registered template of one language button (it carries a LanguageButton).
    std::string languageButtonTemplate = "LanguageButton";
    Engine::Ref<Engine::SceneObject> languageListContent;
    /// Distance between two buttons of the list, from the top of the list down.
    float itemSpacing = 0.0f;

    void PrepareLanguageSelectionScreen();
    Engine::SceneObject* GetLanguageButton(const LocalizedLanguage& lang, bool isActive);
    void OnCloseButtonPressed();

protected:
    void OnFirstUpdate() override;
};

}  // namespace Tessera
