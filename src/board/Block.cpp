#include "board/Block.h"

#include "board/BoardLook.h"
#include "board/GamePlay.h"
#include "platform/SceneObject.h"
#include "platform/UIRect.h"
#include "tween/TSTween.h"
#include "tween/TSTweenExtentions.h"
#include "ui/UIFeedback.h"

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
    auto* area = obj->AddComponent<Engine::HitArea>();
    auto* cell = obj->AddComponent<Block>();
    cell->thisCollider = area;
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

bool Block::HitAreaEnabled() const {
    const Engine::HitArea* area = thisCollider.Get();
    return area != nullptr && area->IsEnabled();
}

void Block::SetHitAreaEnabled(bool on) {
    if (Engine::HitArea* area = thisCollider.Get())
        area->SetEnabled(on);
}

void Block::StopClearEffect() {
    auto stop = [](SceneObject* obj) {
        for (TSTween* tween : obj->GetComponents<TSTween>()) {
            tween->SetEnabled(false);  // no further writes in the frames before it goes
            tween->Destroy();
        }
    };
    stop(Owner());
    if (Image* image = blockImage.Get()) {
        stop(image->Owner());
        image->GetTransform().SetLocalScale(Engine::Vector3::One());
        image->GetTransform().SetLocalEulerAngles({0, 0, 0});
        Color c = image->GetColor();
        c.a = 1.0f;
        image->SetColor(c);
    }
    if (auto* background = GetComponent<Image>())
        background->SetColor(BoardLook::EmptyCellColor());
}

void Block::Highlight(const std::string& sprite, Color color) {
    if (clearGeneration_ != stoppedGeneration_) {
        StopClearEffect();
        stoppedGeneration_ = clearGeneration_;
    }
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
    if (clearGeneration_ != stoppedGeneration_) {
        StopClearEffect();
        stoppedGeneration_ = clearGeneration_;
    }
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
    PlayClearEffect();
    // The cell is free for play at once; the effect never gates the logic.
    isFilled = false;
    isAvailable = true;
    SetHitAreaEnabled(true);
    assignedSpriteTag = defaultSpriteTag;
    if (isBomb)
        isBomb = false;
}

void Block::PlayClearEffect() {
    auto* background = GetComponent<Image>();
    if (background != nullptr) {
        Color c = BoardLook::EmptyCellColor();
        c.a = 0.0f;
        background->SetColor(c);
    }
    UIFeedback::Instance()->PlayHapticLight();
    Image* image = blockImage.Get();
    if (image == nullptr)
        return;
    Engine::Transform& overlay = image->Owner()->GetTransform();
    Engine::Ref<Image> overlayRef(image);
    Engine::Ref<Block> self(this);
    const std::uint64_t generation = ++clearGeneration_;
    // A block placed or previewed while the effect still runs keeps its look: that stops the
    // effect, and these completion steps act only for the latest clear of a still free cell.
    auto stillCleared = [self, generation] {
        Block* b = self.Get();
        return b != nullptr && b->clearGeneration_ == generation && b->isAvailable &&
               b->stoppedGeneration_ != generation;
    };
    TSTweenExtentions::LocalScale(overlay, {0, 0, 0}, 0.35f)
        ->OnComplete([overlayRef, stillCleared] {
            if (Image* img = overlayRef.Get(); img != nullptr && stillCleared()) {
                img->GetTransform().SetLocalScale(Engine::Vector3::One());
                img->SetSprite("");
            }
        });
    TSTweenExtentions::LocalRotationToZ(overlay, 90.0f, 0.2f)
        ->OnComplete([overlayRef, stillCleared] {
            if (Image* img = overlayRef.Get(); img != nullptr && stillCleared())
                img->GetTransform().SetLocalEulerAngles({0, 0, 0});
        });
    if (background != nullptr)
        TSTweenExtentions::SetAlpha(*background, 1.0f, 0.35f)->SetDelay(0.3f);
    TSTweenExtentions::SetAlpha(*image, 0.5f, 0.3f)->OnComplete([overlayRef, stillCleared] {
        if (Image* img = overlayRef.Get(); img != nullptr && stillCleared())
            img->Owner()->SetActive(false);
    });
}

void Block::OnDestroyed() {
    if (GamePlay* gamePlay = GamePlay::InstanceIfExists())
        gamePlay->OnCellDestroyed(this);
}

}  // namespace Tessera
