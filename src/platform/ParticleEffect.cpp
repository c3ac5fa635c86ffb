#include "platform/ParticleEffect.h"

#include <algorithm>
#include <cmath>

#include "platform/Random.h"
#include "platform/Redraw.h"
#include "platform/SceneObject.h"

namespace Engine {

void ParticleEffect::Play(bool withChildren) {
    if (!withChildren) {
        PlaySelf();
        return;
    }
    for (ParticleEffect* e : Owner()->GetComponentsInChildren<ParticleEffect>(true))
        e->PlaySelf();
}

void ParticleEffect::Stop(bool withChildren) {
    auto stop = [](ParticleEffect* e) {
        e->playing_ = false;
        e->SetResting(true);
        if (!e->live_.empty())
            Redraw::Mark();
        e->live_.clear();
    };
    if (!withChildren) {
        stop(this);
        return;
    }
    for (ParticleEffect* e : Owner()->GetComponentsInChildren<ParticleEffect>(true))
        stop(e);
}

void ParticleEffect::PlaySelf() {
    ++playCount_;
    playing_ = spawning_;
    SetResting(!playing_);
    age_ = 0.0f;
    origin_ = GetTransform().Position();
    seeds_.clear();
    RandomSource& random = random_ ? *random_ : Random::Source();
    for (int i = 0; i < burst_.count; ++i) {
        const float angle = random.RangeFloat(0.0f, 360.0f);
        const float speed = random.RangeFloat(burst_.speedMin, burst_.speedMax);
        const float size = random.RangeFloat(burst_.sizeMin, burst_.sizeMax);
        if (spawning_)
            seeds_.push_back({Rotate({speed, 0.0f}, angle), size});
    }
    if (spawning_)
        Refresh();
}

void ParticleEffect::OnEnabled() {
    if (playOnEnable_)
        PlaySelf();
}

void ParticleEffect::OnUpdate(float dt) {
    if (!playing_) {
        SetResting(true);  // until the next burst
        return;
    }
    age_ += dt;
    if (age_ >= burst_.lifetime) {
        playing_ = false;
        SetResting(true);
        if (!live_.empty())
            Redraw::Mark();
        live_.clear();
        return;
    }
    Refresh();
}

void ParticleEffect::Refresh() {
    if (!live_.empty() || !seeds_.empty())
        Redraw::Mark();
    live_.clear();
    const float t = age_;
    // PlaySelf refreshes before any update can end the burst, so a lifetime of 0 would divide by
    // zero here.
    const float life = burst_.lifetime > 0.0f ? burst_.lifetime : 1.0f;
    const float fade = 1.0f - std::clamp(t / life, 0.0f, 1.0f);
    for (const Seed& s : seeds_) {
        const Vector3 p{origin_.x + s.velocity.x * t,
                        origin_.y + s.velocity.y * t + 0.5f * burst_.gravity * t * t, origin_.z};
        Color c = startColor_;
        c.a *= fade;
        // Size shrinks to half while alpha goes to zero: halfway through, fade is 0.5 and size is
        // 0.75 of the seed's.
        live_.push_back({p, c, s.size * (0.5f + 0.5f * fade)});
    }
}

}  // namespace Engine
