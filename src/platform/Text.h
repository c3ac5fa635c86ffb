#pragma once

#include <algorithm>
#include <string>
#include <utility>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Redraw.h"

namespace Engine {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// A UI text (UTF-8) drawn inside the object's UIRect: at its font size when it fits, else
/// shrunk towards its floor and wrapped between words (see TextLayout).
class Text : public Component {
public:
    Text() : Component(DrawKind::Text) {}
    /// The floor of a text that sets none, as a share of its font size.
    static constexpr float kDefaultMinShare = 0.7f;

    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { Redraw::Set(text_, std::move(text)); }
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size) { Redraw::Set(fontSize_, size); }
    /// The smallest size the text may shrink to so that it fits its rectangle.
    float MinFontSize() const {
        return minFontSize_ > 0.0f ? std::min(minFontSize_, fontSize_)
                                   : fontSize_ * kDefaultMinShare;
    }
    void SetMinFontSize(float size) { Redraw::Set(minFontSize_, size); }
    Color GetColor() const { return color_; }
    void SetColor(Color c) { Redraw::Set(color_, c); }
    HorizontalAlign GetHorizontalAlign() const { return horizontal_; }
    VerticalAlign GetVerticalAlign() const { return vertical_; }
    void SetAlignment(HorizontalAlign h, VerticalAlign v) {
        Redraw::Set(horizontal_, h);
        Redraw::Set(vertical_, v);
    }
    bool Bold() const { return bold_; }
    void SetBold(bool bold) { Redraw::Set(bold_, bold); }
    /// Texts are not pointer targets unless asked.
    bool PointerTarget() const { return pointerTarget_; }
    void SetPointerTarget(bool target) { pointerTarget_ = target; }
    PointerRole RoleForPointer() const override {
        return pointerTarget_ ? PointerRole::Target : PointerRole::None;
    }

private:
    std::string text_;
    float fontSize_ = 48.0f;
    float minFontSize_ = 0.0f;
    Color color_ = Color::White();
    HorizontalAlign horizontal_ = HorizontalAlign::Center;
    VerticalAlign vertical_ = VerticalAlign::Middle;
    bool bold_ = false;
    bool pointerTarget_ = false;
};

}  // namespace Engine
