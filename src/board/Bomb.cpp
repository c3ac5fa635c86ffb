#include "board/Bomb.h"

#include <memory>
#include <string>

#include "board/GameSession.h"
#include "platform/Image.h"
#include "platform/ParticleEffect.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "platform/UIRect.h"
#include "tween/TSTween.h"
#include "tween/TSTweenExtentions.h"

namespace Tessera {

using Engine::SceneObject;

namespace {
// The ring's bursts draw from a stream of their own: how often a bomb is shown never changes
// the pieces a seeded game deals next.
std::shared_ptr<Engine::RandomSource> RingRandom() {
    static const auto source = std::make_shared<Engine::SeededRandom>(0xb0b5ULL);
    return source;
}
}  // namespace

SceneObject* Bomb::Build(SceneObject* parent) {
    Engine::Scene& scene = parent->GetScene();
    SceneObject* obj = scene.CreateObject("Bomb", parent);
    obj->SetActive(false);
    obj->AddComponent<Engine::UIRect>()->Stretch();
    auto* image = obj->AddComponent<Engine::Image>();
    image->SetSprite("Bomb");
    image->SetPointerTarget(false);
    image->SetPreserveAspect(true);

    SceneObject* ring = scene.CreateObject("ringParticle", obj);
    ring->AddComponent<Engine::UIRect>()->Stretch();
    ring->AddComponent<Engine::ParticleEffect>()->SetRandomSource(RingRandom());
    ring->SetActive(false);

    SceneObject* label = scene.CreateObject("txtCounter", obj);
    label->AddComponent<Engine::UIRect>()->Stretch();
    auto* text = label->AddComponent<Engine::Text>();
    text->SetBold(true);
    // Sized to the cell: the parent's rectangle is the cell's by the time the bomb is shown.
    text->SetFontSize(parent->Rect() != nullptr ? parent->Rect()->Size().y * 0.45f : 40.0f);

    auto* bomb = obj->AddComponent<Bomb>();
    bomb->txtCounter = text;
    bomb->ringParticle = ring;
    bomb->SetCounter(bomb->remainingCounter);
    return obj;
}

void Bomb::SetCounter(int remainCounter) {
    remainingCounter = remainCounter;
    ShowCounter();
}

void Bomb::ShowCounter() {
    if (Engine::Text* label = txtCounter.Get())
        label->SetText(std::to_string(remainingCounter));
}

void Bomb::OnEnabled() {
    GameSession::OnShapePlacedEvent.Attach([this] { GamePlayUI_OnShapePlacedEvent(); }, this);
}

void Bomb::OnDisabled() {
    GameSession::OnShapePlacedEvent.DetachOwner(this);
}

void Bomb::Defuse() {
    defused_ = true;
    GameSession::OnShapePlacedEvent.DetachOwner(this);
}

void Bomb::GamePlayUI_OnShapePlacedEvent() {
    if (defused_)
        return;
    --remainingCounter;
    Engine::Text* label = txtCounter.Get();
    if (label == nullptr) {
        ShowCounter();
        Explode();
        return;
    }
    Engine::Ref<Bomb> self(this);
    TSTweenExtentions::LocalScale(label->GetTransform(), {0, 0, 0}, kPulseSeconds)
        ->OnComplete([self] {
            Bomb* bomb = self.Get();
            if (bomb == nullptr)
                return;
            bomb->ShowCounter();
            if (SceneObject* ring = bomb->ringParticle.Get()) {
                ring->SetActive(true);
                if (auto* effect = ring->GetComponent<Engine::ParticleEffect>())
                    effect->Play();
            }
            if (Engine::Text* text = bomb->txtCounter.Get())
                TSTweenExtentions::LocalScale(text->GetTransform(), {1, 1, 1}, kPulseSeconds)
                    ->OnComplete([self] {
                        if (Bomb* b = self.Get())
                            b->Explode();
                    });
        });
}

void Bomb::Explode() {
    if (remainingCounter > 0 || defused_)
        return;
    GameSession* ui = GameSession::Instance();
    // One end at a time: a second bomb at zero, or a full tray found on the same move, while
    // the end routine already runs would start a second game over.
    if (ui->IsEnding())
        return;
    ui->TryRescueGame(GameOverReason::BOMB_BLAST);
}

}  // namespace Tessera
