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
#include "shell/AudioController.h"
#include "theme/ThemeManager.h"
#include "tween/TSTween.h"
#include "tween/TSTweenExtentions.h"

namespace Tessera {

using Engine::SceneObject;

namespace {
// The warning glow lets the counter's own colour read through it.
constexpr float kWarningGlowAlpha = 0.55f;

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

    // Behind the ring and the counter; shown while the bomb warns.
    SceneObject* glow = scene.CreateObject("warningGlow", obj);
    glow->AddComponent<Engine::UIRect>()->Stretch();
    auto* glowImage = glow->AddComponent<Engine::Image>();
    glowImage->SetSprite("Glow");
    glowImage->SetPointerTarget(false);
    glow->SetActive(false);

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
    bomb->warningGlow = glow;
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
    ShowWarning();
}

void Bomb::ShowWarning() {
    GameSession* session = GameSession::InstanceIfExists();
    const int warnAt =
        session != nullptr ? session->GetGamePlaySettings().moments.bombWarningAt : 0;
    if (warnAt <= 0)
        return;
    const bool warn = !defused_ && remainingCounter <= warnAt;
    SceneObject* glow = warningGlow.Get();
    if (glow == nullptr || glow->ActiveSelf() == warn)
        return;
    glow->SetActive(warn);
    if (!warn)
        return;
    const ThemeManager* theme = ThemeManager::InstanceIfExists();
    if (auto* image = glow->GetComponent<Engine::Image>(); image != nullptr && theme != nullptr) {
        Engine::Color c = theme->GetThemeColorWithTag("TimerWarning");
        c.a = kWarningGlowAlpha;
        image->SetColor(c);
    }
    // Endless while shown, and inside the cell so it covers no neighbour; the tween stops
    // with the glow or the bomb.
    glow->GetTransform().SetLocalScale({0.7f, 0.7f, 1.0f});
    TSTweenExtentions::LocalScale(glow->GetTransform(), {1.0f, 1.0f, 1.0f}, 0.4f)
        ->SetLoop(-1, LoopType::PingPong);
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
    if (GameSession* session = GameSession::InstanceIfExists()) {
        const int warnAt = session->GetGamePlaySettings().moments.bombWarningAt;
        if (warnAt > 0 && remainingCounter <= warnAt && remainingCounter > 0) {
            AudioController* audio = AudioController::Instance();
            audio->PlayMomentClip(audio->bombTickSound);
        }
    }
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
    if (ui->GetGamePlaySettings().moments.bombExplosion)
        PlayExplosion();
    ui->TryRescueGame(GameOverReason::BOMB_BLAST);
}

void Bomb::PlayExplosion() {
    AudioController* audio = AudioController::Instance();
    audio->PlayMomentClip(audio->bombExplodeSound);
    if (SceneObject* ring = ringParticle.Get()) {
        ring->SetActive(true);
        ring->GetTransform().SetLocalScale({2.5f, 2.5f, 1.0f});
        if (auto* effect = ring->GetComponent<Engine::ParticleEffect>())
            effect->Play();
    }
    // The board shakes sideways a few times and comes back where it was: the bomb sits in its
    // cell, which sits in the board's block root, two levels under the board itself.
    SceneObject* board = Owner();
    for (int up = 0; up < 4 && board != nullptr && board->Name() != "Board"; ++up)
        board = board->Parent();
    if (board == nullptr || board->Name() != "Board" || board->GetComponent<TSTween>() != nullptr)
        return;
    const float x = board->GetTransform().LocalPosition().x;
    TSTweenExtentions::LocalPositionX(board->GetTransform(), x + 14.0f, 0.05f)
        ->SetLoop(6, LoopType::PingPong);
}

}  // namespace Tessera
