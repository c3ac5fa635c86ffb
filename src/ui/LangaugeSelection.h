#pragma once

#include <string>
#include <vector>

#include "localization/LocalizedLanguage.h"
#include "platform/Component.h"

namespace Tessera {

/// The language screen ("SelectLangauge"): a recycling list of the usable languages (the
/// list content must sit in a scroll view), built from a template when first shown.
class LangaugeSelection : public Engine::Component {
public:
    /// The registered template of one language button (it carries a LanguageButton).
    std::string languageButtonTemplate = "LanguageButton";
    Engine::Ref<Engine::SceneObject> languageListContent;
    /// Distance between two buttons of the list, from the top of the list down.
    float itemSpacing = 0.0f;

    void PrepareLanguageSelectionScreen();
    /// Gives a row of the recycling list its language.
    Engine::SceneObject* GetLanguageButton(Engine::SceneObject* row, const LocalizedLanguage& lang,
                                           bool isActive);
    void OnCloseButtonPressed();

protected:
    void OnFirstUpdate() override;

private:
    std::vector<LocalizedLanguage> languages_;
};

}  // namespace Tessera
