#pragma once

#include <string>
#include <utility>

#include "platform/SpriteRenderer.h"
#include "theme/ThemeManagerExtentions.h"
#include "theme/ThemeTag.h"

namespace Tessera {

/// Keeps the sprite of the SpriteRenderer on its object at the current theme's `spriteTag`.
class SpriteRendererSpriteTag : public ThemeTag<Engine::SpriteRenderer> {
public:
    using ThemeTag::ThemeTag;
    const std::string& SpriteTag() const { return Tag(); }
    void SetSpriteTag(std::string tag) {
        SetTag(std::move(tag));
        UpdateUI();
    }

protected:
    void Apply(Engine::SpriteRenderer& widget, const std::string& tag) override {
        ThemeManagerExtentions::SetSpriteWithThemeId(widget, tag);
    }
};

}  // namespace Tessera
