#include "ui/UIText.h"

#include "localization/LocalizationManager.h"
#include "platform/Device.h"

namespace Tessera {

std::string UIText::Get(std::string_view tag) {
    LocalizationManager* manager = LocalizationManager::Instance();
    if (manager == nullptr)
        return {};
    // A text asked for before the tables are loaded loads them now rather than show nothing.
    if (!manager->hasInitialized)
        manager->Initialize();
    return manager->GetTextWithTag(tag);
}

std::string UIText::Format(std::string_view tag, std::string_view value) {
    return Fill(Get(tag), value);
}

std::string UIText::Fill(std::string text, std::string_view value) {
    constexpr std::string_view kPlaceholder = "{0}";
    for (std::size_t at = text.find(kPlaceholder); at != std::string::npos;
         at = text.find(kPlaceholder, at + value.size()))
        text.replace(at, kPlaceholder.size(), value);
    return text;
}

std::string UIText::VersionLabel() {
    const std::string version = Engine::GetDevice().AppVersion();
    const LocalizationManager* manager = LocalizationManager::InstanceIfExists();
    return manager != nullptr && manager->LocalizesEveryText() ? Fill(Get("txtVersion_FR"), version)
                                                               : "Version : " + version;
}

}  // namespace Tessera
