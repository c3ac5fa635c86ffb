#pragma once

#include <string>

#include "localization/LocalizedLanguage.h"
#include "platform/Component.h"

namespace Engine {
class Text;
}

namespace Tessera {

/// Keeps the text widget on its object at the formatted text of `txtTag` with its two values
/// (the rules of LocalizationExtentions::FormatLocalized), re-applied on both announcements.
/// Unlike LocalizedText it applies before a language is adopted, from the default table.
class LocalizedTextFormatted : public Engine::Component {
public:
    LocalizedTextFormatted() = default;
    LocalizedTextFormatted(std::string tag, std::string value1, std::string value2 = "")
        : txtTag(std::move(tag)),
          formattedValue1(std::move(value1)),
          formattedValue2(std::move(value2)) {}

    std::string txtTag;
    std::string formattedValue1;
    std::string formattedValue2;

    void LocalizeContent();
    void OnLocalizationInitialized(const LocalizedLanguage& lang, bool supported);
    void OnLanguageChanged(const LocalizedLanguage& lang);

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Engine::Text* text_ = nullptr;
};

}  // namespace Tessera
