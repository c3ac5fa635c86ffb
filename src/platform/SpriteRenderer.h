#pragma once

#include <string>
#include <utility>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Redraw.h"

namespace Engine {

/// A sprite drawn in the world (not in a UI rectangle) at the object's transform, `size` world
/// units across before scaling.
class SpriteRenderer : public Component {
public:
    SpriteRenderer() : Component(DrawKind::Sprite) {}
    const std::string& Sprite() const { return sprite_; }
    void SetSprite(std::string name) { Redraw::Set(sprite_, std::move(name)); }
    Color GetColor() const { return color_; }
    void SetColor(Color c) { Redraw::Set(color_, c); }
    Vector2 Size() const { return size_; }
    void SetSize(Vector2 s) { Redraw::Set(size_, s); }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { Redraw::Set(sortingOrder_, order); }

private:
    std::string sprite_;
    Color color_ = Color::White();
    Vector2 size_{100.0f, 100.0f};
    int sortingOrder_ = 0;
};

}  // namespace Engine
