#pragma once

#include <string_view>

namespace Engine {
class Image;
class SpriteRenderer;
class Text;
class Text3D;
}  // namespace Engine

namespace Tessera {

/// Applies a tagged colour or sprite of the current theme to a widget. Each does nothing when
/// there is no theme manager, when UI themes are off, or when the theme lacks the tag (the
/// widget keeps its designed look).
class ThemeManagerExtentions {
public:
    static void SetColorWithThemeId(Engine::Image& target, std::string_view colorTag);
    static void SetColorWithThemeId(Engine::SpriteRenderer& target, std::string_view colorTag);
    static void SetColorWithThemeId(Engine::Text& target, std::string_view colorTag);
    static void SetColorWithThemeId(Engine::Text3D& target, std::string_view colorTag);
    static void SetSpriteWithThemeId(Engine::Image& target, std::string_view spriteTag);
    static void SetSpriteWithThemeId(Engine::SpriteRenderer& target, std::string_view spriteTag);
};

}  // namespace Tessera
