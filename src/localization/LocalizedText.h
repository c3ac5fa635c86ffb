#pragma once

#include <string>

#include "localization/LocalizedLanguage.h"
#include "platform/Component.h"

namespace Engine {
class Text;
}

namespace Tessera {

/// Keeps the text widget on its object translated to `txtTag`. It translates only once a
/// supported language has been adopted, so until then the designed text stays. Created
/// without a tag, it switches itself off.
class LocalizedText : public Engine::Component {
public:
    LocalizedText() = default;
    explicit LocalizedText(std::string tag) : txtTag(std::move(tag)) {}

    std::string txtTag;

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
