/*
 * Puts tagged colours and sprites on widgets by searching the theme itself. The manager's getters
 * would not do, since they answer a missing tag with white or an empty name, which would overwrite
 * the widget's designed look. The public overloads forward to two templates, which both ask
 * EnabledTheme first.
 */
#include "theme/ThemeManagerExtentions.h"

#include <string>

#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"
#include "platform/Text3D.h"
#include "theme/ThemeManager.h"

namespace Tessera {

namespace {

const UITheme* EnabledTheme() {
    const ThemeManager* manager = ThemeManager::InstanceIfExists();
    // The flag is needed besides the instance, because with themes off the manager still holds the
    // default theme for the block sprites.
    if (manager == nullptr || !manager->UIThemeEnabled)
        return nullptr;
    return manager->GetCurrentTheme();
}

template <class W>
void ApplyColor(W& target, std::string_view tag) {
    const UITheme* theme = EnabledTheme();
    if (theme == nullptr)
        return;
    if (const Engine::Color* c = theme->FindColor(tag)) {
        target.SetColor(*c);
    } else {
        // The instance can be used without a null check, since EnabledTheme returned a theme and
        // so found a manager.
        Engine::Log::Warning("theme \"" + ThemeManager::InstanceIfExists()->currentThemeName +
                             "\" has no colour tag \"" + std::string(tag) + "\"");
    }
}

template <class W>
void ApplySprite(W& target, std::string_view tag) {
    const UITheme* theme = EnabledTheme();
    if (theme == nullptr)
        return;
    // A null result means the tag is absent; an entry with an empty sprite name is still passed
    // on.
    if (const std::string* s = theme->FindSprite(tag)) {
        target.SetSprite(*s);
    } else {
        Engine::Log::Warning("theme \"" + ThemeManager::InstanceIfExists()->currentThemeName +
                             "\" has no sprite tag \"" + std::string(tag) + "\"");
    }
}

}  // namespace

// The overloads keep the templates in this file, so the header needs only forward declarations of
// the widgets.
void ThemeManagerExtentions::SetColorWithThemeId(Engine::Image& target, std::string_view colorTag) {
    ApplyColor(target, colorTag);
}
void ThemeManagerExtentions::SetColorWithThemeId(Engine::SpriteRenderer& target,
                                                 std::string_view colorTag) {
    ApplyColor(target, colorTag);
}
void ThemeManagerExtentions::SetColorWithThemeId(Engine::Text& target, std::string_view colorTag) {
    ApplyColor(target, colorTag);
}
void ThemeManagerExtentions::SetColorWithThemeId(Engine::Text3D& target,
                                                 std::string_view colorTag) {
    ApplyColor(target, colorTag);
}
void ThemeManagerExtentions::SetSpriteWithThemeId(Engine::Image& target,
                                                  std::string_view spriteTag) {
    ApplySprite(target, spriteTag);
}
void ThemeManagerExtentions::SetSpriteWithThemeId(Engine::SpriteRenderer& target,
                                                  std::string_view spriteTag) {
    ApplySprite(target, spriteTag);
}

}  // namespace Tessera
