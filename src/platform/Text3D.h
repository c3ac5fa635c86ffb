#pragma once

#include <string>
#include <utility>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Redraw.h"

namespace Engine {

/// A text drawn in the world at the object's transform (such as a counter on a moving object).
class Text3D : public Component {
public:
    Text3D() : Component(DrawKind::Text3D) {}
    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { Redraw::Set(text_, std::move(text)); }
    Color GetColor() const { return color_; }
    void SetColor(Color c) { Redraw::Set(color_, c); }
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size) { Redraw::Set(fontSize_, size); }

private:
    std::string text_;
    Color color_ = Color::White();
    float fontSize_ = 48.0f;
};

}  // namespace Engine
