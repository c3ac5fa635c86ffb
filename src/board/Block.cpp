#include "board/Block.h"

#include "board/BoardLook.h"
#include "board/Bomb.h"
#include "board/GamePlay.h"
#include "board/GameSession.h"
#include "platform/ParticleEffect.h"
#include "platform/SceneObject.h"
#include "platform/Templates.h"
#include "platform/UIRect.h"
#include "shell/UIFeedback.h"
#include "tween/TSTween.h"
#include "tween/TSTweenExtentions.h"

namespace Tessera {

using Engine::Color;
using Engine::Image;
using Engine::SceneObject;
using Engine::UIRect;
using Engine::Vector2;

namespace {

// The clearing effects draw from a stream of their own: a clear never changes the pieces a
// seeded game deals next.
std::shared_ptr<Engine::RandomSource> EffectRandom() {
    static const auto source = std::make_shared<Engine::SeededRandom>(0x51ea5eULL);
    return source;
}

}  // namespace

SceneObject* Block::NewCellObject(SceneObject* parent) {
    SceneObject* obj = parent->GetScene().CreateObject("block", parent);
    obj->AddComponent<UIRect>();
    auto* background = obj->AddComponent<Image>();
    background->SetPointerTarget(false);
    background->SetColor(BoardLook::EmptyCellColor());
    obj->AddComponent<Engine::HitArea>();
    return obj;
}

void Block::FinishCell(const std::string& tag) {
    ++cellChanges_;
    thisCollider = GetComponent<Engine::HitArea>();
    defaultSpriteTag = tag;
    assignedSpriteTag = tag;

    SceneObject* overlay = GetScene().CreateObject("blockImage", Owner());
    overlay->AddComponent<UIRect>()->Stretch();
    auto* image = overlay->AddComponent<Image>();
    image->SetPointerTarget(false);
    overlay->SetActive(false);
    blockImage = image;
    // The clearing effects: a burst in the colour of the piece when the spin ends, and a
    // second one when the fade ends. They sit over the overlay and play when asked.
    for (const char* name : {"startParticle", "clearParticle"}) {
        SceneObject* effect = GetScene().CreateObject(name, Owner());
        // Hidden before the effect is attached, so that nothing plays (and draws from the
        // random source) while the board is built.
        effect->SetActive(false);
        effect->AddComponent<UIRect>();
        auto* particles = effect->AddComponent<Engine::ParticleEffect>();
        particles->SetPlayOnEnable(std::string_view(name) == "clearParticle");
        particles->SetRandomSource(EffectRandom());
        (std::string_view(name) == "startParticle" ? startParticle : clearParticle) = effect;
    }
}

GamePlay* Block::LineRules() const {
    return GamePlay::InstanceIfExists();
}

Color Block::ClearedCellColor() const {
    return BoardLook::EmptyCellColor();
}

bool Block::HitAreaEnabled() const {
    const Engine::HitArea* area = thisCollider.Get();
    return area != nullptr && area->IsEnabled();
}

void Block::SetHitAreaEnabled(bool on) {
    ++cellChanges_;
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
        background->SetColor(ClearedCellColor());
}

void Block::Highlight(const std::string& sprite, Color color) {
    EndGhost();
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

void Block::ShowGhost(const std::string& sprite, Color color, const GhostLook& look) {
    Highlight(sprite, color);
    Image* image = blockImage.Get();
    if (image == nullptr)
        return;
    Color c = image->GetColor();
    c.a = look.opacity;
    image->SetColor(c);
    if (ghostFrame_.Get() == nullptr)
        ghostFrame_ = BoardLook::AddGhostFrame(*Owner());
    ghostFrame_->SetColor(look.frameColor);
    ghostFrame_->Owner()->SetActive(true);
    ghost_ = true;
}

void Block::EndGhost() {
    if (!ghost_)
        return;
    ghost_ = false;
    if (Image* image = blockImage.Get()) {
        Color c = image->GetColor();
        c.a = 1.0f;
        image->SetColor(c);
    }
    if (Image* frame = ghostFrame_.Get())
        frame->Owner()->SetActive(false);
}

void Block::Reset() {
    EndGhost();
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
    EndGhost();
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
    clearPending = false;
    SetHitAreaEnabled(true);
    assignedSpriteTag = defaultSpriteTag;
    if (isBomb) {
        isBomb = false;
        ClearBomb();
    }
}

void Block::PlayClearEffect() {
    auto* background = GetComponent<Image>();
    if (background != nullptr) {
        Color c = ClearedCellColor();
        c.a = 0.0f;
        background->SetColor(c);
    }
    if (SceneObject* start = startParticle.Get()) {
        if (auto* effect = start->GetComponent<Engine::ParticleEffect>())
            effect->SetStartColor(thisHighLightBlockColor);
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
        ->OnComplete([overlayRef, self, stillCleared] {
            if (Image* img = overlayRef.Get(); img != nullptr && stillCleared())
                img->GetTransform().SetLocalEulerAngles({0, 0, 0});
            Block* b = self.Get();
            if (SceneObject* start = b != nullptr ? b->startParticle.Get() : nullptr) {
                start->SetActive(true);
                if (auto* effect = start->GetComponent<Engine::ParticleEffect>())
                    effect->Play(true);
            }
        });
    if (background != nullptr)
        TSTweenExtentions::SetAlpha(*background, 1.0f, 0.35f)->SetDelay(0.3f);
    TSTweenExtentions::SetAlpha(*image, 0.5f, 0.3f)->OnComplete([overlayRef, self, stillCleared] {
        if (Image* img = overlayRef.Get(); img != nullptr && stillCleared())
            img->Owner()->SetActive(false);
        Block* b = self.Get();
        if (SceneObject* clear = b != nullptr ? b->clearParticle.Get() : nullptr) {
            // Shown again, it plays again.
            clear->SetActive(false);
            clear->SetActive(true);
        }
    });
}

void Block::PlaceBomb(int remainCounter) {
    EndGhost();
    if (Bomb* existing = thisBomb.Get(); isBomb && existing != nullptr) {
        existing->SetCounter(remainCounter);  // one bomb per cell, also from a doubled record
        return;
    }
    Image* image = blockImage.Get();
    if (image == nullptr)
        return;
    const GamePlay* gamePlay = LineRules();
    SceneObject* obj = Engine::Templates::Spawn(
        gamePlay != nullptr ? gamePlay->bombTemplate : std::string(Bomb::kTemplateName),
        image->Owner());
    Bomb* bomb = obj == nullptr ? nullptr : obj->GetComponent<Bomb>();
    if (bomb == nullptr) {
        if (obj != nullptr)
            obj->Destroy();
        return;
    }
    // A clear effect still running on a cell that was just freed would shrink and hide the
    // overlay, and the bomb with it.
    if (clearGeneration_ != stoppedGeneration_) {
        StopClearEffect();
        stoppedGeneration_ = clearGeneration_;
    }
    // The bomb sits on the overlay, which a free cell keeps hidden. Over the cell's own empty
    // look the overlay stays clear, so the cell looks like its free neighbours under the bomb.
    if (isAvailable) {
        defaultSprite = BoardLook::BlockSprite(assignedSpriteTag);
        image->SetSprite(defaultSprite);
    }
    Color look = image->GetColor();
    look.a = assignedSpriteTag == defaultSpriteTag ? 0.0f : 1.0f;
    image->SetColor(look);
    image->Owner()->SetActive(true);
    SetHitAreaEnabled(false);
    Engine::Transform& t = obj->GetTransform();
    t.SetLocalScale({0, 0, 0});
    t.SetLocalPosition({0, 0, 0});
    thisBomb = bomb;
    bomb->SetCounter(remainCounter);
    obj->SetActive(true);
    TSTweenExtentions::LocalScale(t, {1, 1, 1}, kBombScaleSeconds);
    isFilled = true;
    isAvailable = false;
    isBomb = true;
}

void Block::ClearBomb() {
    RemoveBomb(false);
}

void Block::ClearBombExplicitly() {
    isFilled = false;
    isAvailable = true;
    SetHitAreaEnabled(true);
    isBomb = false;
    assignedSpriteTag = defaultSpriteTag;
    RemoveBomb(true);
}

void Block::RemoveBomb(bool hideOverlayAfter) {
    Image* image = blockImage.Get();
    if (image == nullptr || image->Owner()->ChildCount() == 0)
        return;
    UIFeedback::Instance()->PlayHapticHeavy();
    Bomb* bomb = thisBomb.Get();
    if (bomb == nullptr)
        return;
    // A line reaches its far cells up to 0.15 s after the drop; a bomb there would finish its
    // 0.3 s pulse before its 0.25 s shrink and end the game, so it stops counting at once.
    bomb->Defuse();
    TSTweenExtentions::LocalScale(bomb->GetTransform(), {0, 0, 0}, kBombScaleSeconds);
    // The removal is a delayed call of the cell rather than the tween's completion: the tween
    // stops when the overlay is hidden (a preview undone on the freed cell), the call does not.
    Engine::Ref<Bomb> ref(bomb);
    Invoke("ClearBomb", kBombScaleSeconds, [this, ref, hideOverlayAfter] {
        if (Bomb* b = ref.Get())
            b->Owner()->Destroy();
        if (thisBomb == ref)
            thisBomb.Reset();
        Image* overlay = blockImage.Get();
        if (!hideOverlayAfter || overlay == nullptr || isBomb)
            return;
        Color c = overlay->GetColor();
        c.a = 1.0f;  // a later preview on the freed cell shows
        overlay->SetColor(c);
        if (isAvailable && !isFilled)
            overlay->Owner()->SetActive(false);
    });
}

int Block::GetRemainingCounter() const {
    if (const Bomb* bomb = thisBomb.Get())
        return bomb->remainingCounter;
    return GameSession::Instance()->blastModeCounter();
}

void Block::OnDestroyed() {
    ++cellChanges_;
    if (GamePlay* gamePlay = LineRules())
        gamePlay->OnCellDestroyed(this);
}

}  // namespace Tessera
