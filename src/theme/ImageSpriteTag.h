#pragma once

#include <string>
#include <utility>

#include "platform/Image.h"
#include "theme/ThemeManagerExtentions.h"
#include "theme/ThemeTag.h"

namespace Tessera {

/// Keeps the sprite of the Image on its object at the current theme's `spriteTag`.
class ImageSpriteTag : public ThemeTag<Engine::Image> {
public:
    using ThemeTag::ThemeTag;
    const std::string& SpriteTag() const { return Tag(); }
    void SetSpriteTag(std::string tag) {
        SetTag(std::move(tag));
        UpdateUI();
    }

protected:
    void Apply(Engine::Image& widget, const std::string& tag) override {
        ThemeManagerExtentions::SetSpriteWithThemeId(widget, tag);
    }
};

}  // namespace Tessera
