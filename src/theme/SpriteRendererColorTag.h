#pragma once

#include <string>
#include <utility>

#include "platform/SpriteRenderer.h"
#include "theme/ThemeManagerExtentions.h"
#include "theme/ThemeTag.h"

namespace Tessera {

/// Keeps the colour of the SpriteRenderer on its object at the current theme's `colorTag`.
class SpriteRendererColorTag : public ThemeTag<Engine::SpriteRenderer> {
public:
    using ThemeTag::ThemeTag;
    const std::string& ColorTag() const { return Tag(); }
    void SetColorTag(std::string tag) {
        SetTag(std::move(tag));
        UpdateUI();
    }

protected:
    void Apply(Engine::SpriteRenderer& widget, const std::string& tag) override {
        ThemeManagerExtentions::SetColorWithThemeId(widget, tag);
    }
};

}  // namespace Tessera
