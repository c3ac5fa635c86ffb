#pragma once

#include <string>
#include <utility>

#include "platform/Text3D.h"
#include "theme/ThemeManagerExtentions.h"
#include "theme/ThemeTag.h"

namespace Tessera {

/// Keeps the colour of the Text3D on its object at the current theme's `colorTag`.
class TextMeshColorTag : public ThemeTag<Engine::Text3D> {
public:
    using ThemeTag::ThemeTag;
    const std::string& ColorTag() const { return Tag(); }
    void SetColorTag(std::string tag) {
        SetTag(std::move(tag));
        UpdateUI();
    }

protected:
    void Apply(Engine::Text3D& widget, const std::string& tag) override {
        ThemeManagerExtentions::SetColorWithThemeId(widget, tag);
    }
};

}  // namespace Tessera
