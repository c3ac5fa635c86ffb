#include "board/Block.h"

#include "board/BoardLook.h"
#include "board/GamePlay.h"
#include "platform/SceneObject.h"
#include "platform/UIRect.h"

namespace Tessera {

using Engine::Color;
using Engine::Image;
using Engine::SceneObject;
using Engine::UIRect;
using Engine::Vector2;

Block* Block::CreateCell(SceneObject* parent, const std::string& defaultSpriteTag) {
    SceneObject* obj = parent->GetScene().CreateObject("block", parent);
    obj->AddComponent<UIRect>();
    auto* background = obj->AddComponent<Image>();
    background->SetPointerTarget(false);
    background->SetColor(BoardLook::EmptyCellColor());
    auto* cell = obj->AddComponent<Block>();
    cell->defaultSpriteTag = defaultSpriteTag;
    cell->assignedSpriteTag = defaultSpriteTag;

    SceneObject* overlay = obj->GetScene().CreateObject("blockImage", obj);
    overlay->AddComponent<UIRect>()->Stretch();
    auto* image = overlay->AddComponent<Image>();
    image->SetPointerTarget(false);
    overlay->SetActive(false);
    cell->blockImage = image;
    return cell;
}

bool Block::HitAreaContains(Vector2 world) const {
    const Engine::Transform& t = Owner()->GetTransform();
    const Engine::Vector3 scale = t.LossyScale();
    const Engine::Vector3 centre = t.Position();
    const float hw = hitAreaSize_.x * 0.5f * scale.x;
    const float hh = hitAreaSize_.y * 0.5f * scale.y;
    return world.x >= centre.x - hw && world.x <= centre.x + hw && world.y >= centre.y - hh &&
           world.y <= centre.y + hh;
}

void Block::Highlight(const std::string& sprite, Color color) {
    if (Image* image = blockImage.Get()) {
        image->SetSprite(sprite);
        image->Owner()->SetActive(true);
    }
    isFilled = true;
    thisHighLightBlockColor = color;
}

void Block::Reset() {
    Image* image = blockImage.Get();
    if (isAvailable) {
        if (image != nullptr)
            image->Owner()->SetActive(false);
        isFilled = false;
    } else {
        if (image != nullptr)
            image->SetSprite(defaultSprite);
        isFilled = true;
    }
}

void Block::PlaceBlock(const std::string& sprite, const std::string& spriteTag) {
    SetHitAreaEnabled(false);
    if (Image* image = blockImage.Get()) {
        image->Owner()->SetActive(true);
        image->SetSprite(sprite);
        Color c = image->GetColor();
        c.a = 1.0f;
        image->SetColor(c);
    }
    assignedSpriteTag = spriteTag;
    defaultSprite = sprite;
    isFilled = true;
    isAvailable = false;
}

void Block::PlaceBlock(const std::string& spriteTag) {
    PlaceBlock(BoardLook::BlockSprite(spriteTag), spriteTag);
}

void Block::Clear() {
    // The cell is free for play at once; the effect that follows never gates the logic.
    isFilled = false;
    isAvailable = true;
    SetHitAreaEnabled(true);
    assignedSpriteTag = defaultSpriteTag;
    if (isBomb)
        isBomb = false;
    PlayClearEffect();
}

void Block::PlayClearEffect() {
    if (Image* image = blockImage.Get())
        image->Owner()->SetActive(false);
}

void Block::OnDestroyed() {
    if (GamePlay* gamePlay = GamePlay::InstanceIfExists())
        gamePlay->OnCellDestroyed(this);
}

}  // namespace Tessera
