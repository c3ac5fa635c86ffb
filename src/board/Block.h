#pragma once

#include <cstdint>
#include <string>

#include "platform/Component.h"
#include "platform/HitArea.h"
#include "platform/Image.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace Tessera {

class Bomb;
class GamePlay;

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
    /// On a completed line whose clearing routine has not reached this cell yet: still shown
    /// and occupied, but gone from the game, so a save writes it as free.
    bool clearPending = false;
    Engine::Ref<Bomb> thisBomb;
    std::string defaultSpriteTag;
    std::string assignedSpriteTag;
    std::string defaultSprite;
    Engine::Color thisHighLightBlockColor = Engine::Color::White();
    Engine::Ref<Engine::Image> blockImage;
    Engine::Ref<Engine::SceneObject> clearParticle;
    Engine::Ref<Engine::SceneObject> startParticle;

    /// Builds a cell object (background image, overlay, hit area) under the parent, its cell
    /// component of type Cell (a Block or a variant of it).
    template <class Cell = Block>
    static Cell* CreateCell(Engine::SceneObject* parent, const std::string& defaultSpriteTag) {
        Engine::SceneObject* obj = NewCellObject(parent);
        Cell* cell = obj->AddComponent<Cell>();
        cell->FinishCell(defaultSpriteTag);
        return cell;
    }

    /// The line rules of the board the cell belongs to, when they exist.
    virtual GamePlay* LineRules() const;
    /// The background a cleared cell fades in to (and an interrupted clear jumps to).
    virtual Engine::Color ClearedCellColor() const;

    void SetBlockLocation(int rowIndex, int columnIndex) {
        _rowId = rowIndex;
        _columnId = columnIndex;
    }

    void Highlight(const std::string& sprite, Engine::Color color);
    /// How a landing preview sets itself apart from the piece it previews.
    struct GhostLook {
        float opacity = 1.0f;
        Engine::Color frameColor = Engine::Color::White();
    };
    /// The ghost of a piece that would land here: Highlight, with the piece's sprite see-through
    /// and a frame over it. Highlight, Reset and PlaceBlock end it.
    void ShowGhost(const std::string& sprite, Engine::Color color, const GhostLook& look);
    bool ShowsGhost() const { return ghost_; }
    /// The sprite of the ghost's frame, tinted with the look's colour.
    static constexpr const char* kGhostFrameSprite = "GhostFrame";
    void Reset();
    void PlaceBlock(const std::string& sprite, const std::string& spriteTag);
    void PlaceBlock(const std::string& spriteTag);
    void Clear();

    /// Bombs: a bomb from the line rules' template on this cell, its removal after a line
    /// clear (flags already freed), its removal with the cell freed at once, its counter.
    void PlaceBomb(int remainCounter);
    void ClearBomb();
    void ClearBombExplicitly();
    int GetRemainingCounter() const;
    /// Seconds a bomb takes to pop in and to shrink away.
    static constexpr float kBombScaleSeconds = 0.25f;

    /// The cell's hit area, enabled while the cell is free.
    Engine::Ref<Engine::HitArea> thisCollider;
    bool HitAreaEnabled() const;
    void SetHitAreaEnabled(bool on);
    /// Counts every change that may free or take a cell anywhere (a hit area switched, a cell
    /// made or destroyed), so a board read from the cells can be kept until it moves on.
    static std::uint64_t CellChanges() { return cellChanges_; }

protected:
    void OnDestroyed() override;

private:
    static inline std::uint64_t cellChanges_ = 0;
    static Engine::SceneObject* NewCellObject(Engine::SceneObject* parent);
    void FinishCell(const std::string& defaultSpriteTag);
    void PlayClearEffect();
    void StopClearEffect();
    void RemoveBomb(bool hideOverlayAfter);
    void EndGhost();
    // Made at the first ghost, so a board that never shows one has no frames.
    Engine::Ref<Engine::Image> ghostFrame_;
    bool ghost_ = false;

    std::uint64_t clearGeneration_ = 0;
    std::uint64_t stoppedGeneration_ = 0;
    int _rowId = 0;
    int _columnId = 0;
};

}  // namespace Tessera
