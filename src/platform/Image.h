#pragma once

#include <algorithm>
#include <string>
#include <utility>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Redraw.h"

namespace Engine {

/// How a filled image shows a part of itself.
enum class FillMethod { Horizontal, Vertical, Radial360 };
/// Where the filled part starts: Horizontal 0 left / 1 right; Vertical 0 bottom / 1 top;
/// Radial360 0 bottom, 1 right, 2 top, 3 left.
enum class FillOrigin { Start = 0, End = 1, Top = 2, Left = 3 };

/// A UI image: a sprite by name (empty: a plain rectangle) tinted with a colour, drawn over the
/// object's UIRect. With `filled` set only FillAmount (0..1) of it is drawn.
class Image : public Component {
public:
    Image() : Component(DrawKind::Image) {}
    const std::string& Sprite() const { return sprite_; }
    void SetSprite(std::string name) { Redraw::Set(sprite_, std::move(name)); }
    Color GetColor() const { return color_; }
    void SetColor(Color c) { Redraw::Set(color_, c); }

    bool Filled() const { return filled_; }
    void SetFilled(bool filled) { Redraw::Set(filled_, filled); }
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { Redraw::Set(fillAmount_, std::clamp(amount, 0.0f, 1.0f)); }
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m) { Redraw::Set(fillMethod_, m); }
    FillOrigin GetFillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(FillOrigin o) { Redraw::Set(fillOrigin_, o); }
    bool Clockwise() const { return clockwise_; }
    void SetClockwise(bool cw) { Redraw::Set(clockwise_, cw); }

    /// Whether the pointer can hit this image (pointer targets take presses and drags).
    bool PointerTarget() const { return pointerTarget_; }
    void SetPointerTarget(bool target) { pointerTarget_ = target; }
    PointerRole RoleForPointer() const override {
        return pointerTarget_ ? PointerRole::Target : PointerRole::None;
    }
    /// Keeps the sprite's aspect ratio inside the rectangle when drawn.
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool keep) { Redraw::Set(preserveAspect_, keep); }

private:
    std::string sprite_;
    Color color_ = Color::White();
    float fillAmount_ = 1.0f;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    FillOrigin fillOrigin_ = FillOrigin::Start;
    bool filled_ = false;
    bool clockwise_ = true;
    bool pointerTarget_ = true;
    bool preserveAspect_ = false;
};

}  // namespace Engine
