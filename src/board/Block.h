#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace Tessera {

/// One cell of the board: its row and column, whether it is free, whether it counts as filled
/// for the line tests (placed block, bomb, or a preview), and the overlay that shows a placed or
/// previewed block. Its hit area is enabled exactly while the cell is free.
class Block : public Engine::Component {
public:
    int RowId() const { return _rowId; }
    int ColumnId() const { return _columnId; }

    bool isFilled = false;
    bool isAvailable = true;
    bool isBomb = false;
    Engine::Ref<Engine::SceneObject> thisBomb;
    std::string defaultSpriteTag;
    std::string assignedSpriteTag;
    std::string defaultSprite;
    Engine::Color thisHighLightBlockColor = Engine::Color::White();
    Engine::Ref<Engine::Image> blockImage;
    Engine::Ref<Engine::SceneObject> clearParticle;
    Engine::Ref<Engine::SceneObject> startParticle;

    /// Builds a cell object (background image, overlay, hit area) under the parent.
    static Block* CreateCell(Engine::SceneObject* parent, const std::string& defaultSpriteTag);

    void SetBlockLocation(int rowIndex, int columnIndex) {
        _rowId = rowIndex;
        _columnId = columnIndex;
    }

    void Highlight(const std::string& sprite, Engine::Color color);
    void Reset();
    void PlaceBlock(const std::string& sprite, const std::string& spriteTag);
    void PlaceBlock(const std::string& spriteTag);
    void Clear();

    /// The hit area: enabled while the cell is free; its rectangle is the cell's s x s rect.
    bool HitAreaEnabled() const { return colliderEnabled_; }
    void SetHitAreaEnabled(bool on) { colliderEnabled_ = on; }
    /// Whether the world point lies inside the cell's rectangle (edges included).
    bool HitAreaContains(Engine::Vector2 world) const;
    void SetHitAreaSize(Engine::Vector2 size) { hitAreaSize_ = size; }

protected:
    void OnDestroyed() override;

private:
    void PlayClearEffect();

    int _rowId = 0;
    int _columnId = 0;
    bool colliderEnabled_ = true;
    Engine::Vector2 hitAreaSize_{100.0f, 100.0f};
};

}  // namespace Tessera
