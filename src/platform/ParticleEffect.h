#pragma once

#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Random.h"

namespace Engine {

/// What one play of a particle effect throws out.
struct ParticleBurst {
    int count = 12;
    float lifetime = 0.5f;    // seconds
    float speedMin = 150.0f;  // world units per second
    float speedMax = 400.0f;
    float sizeMin = 12.0f;  // world units
    float sizeMax = 24.0f;
    float gravity = -600.0f;  // world units per second squared, along y
};

/// A burst of particles from the object's position, tinted with the start colour. Playing
/// draws every particle's direction, speed and size from the engine's random source, so a
/// seeded run repeats the same burst. The back end draws LiveParticles().
///
/// A shown effect plays by itself when PlayOnEnable is set (the default), as effect objects
/// that are simply shown expect; an effect on a hidden object does not advance.
class ParticleEffect : public Component {
public:
    ParticleEffect() : Component(DrawKind::Particles) {}
    struct Particle {
        Vector3 position;  // world
        Color color;
        float size;
    };

    Color StartColor() const { return startColor_; }
    void SetStartColor(Color c) { startColor_ = c; }
    const ParticleBurst& Burst() const { return burst_; }
    void SetBurst(const ParticleBurst& b) { burst_ = b; }
    bool PlayOnEnable() const { return playOnEnable_; }
    void SetPlayOnEnable(bool on) { playOnEnable_ = on; }
    /// Draws from this source instead of the engine's, so that effects shown many times (a
    /// board's clears) leave the engine's sequence of draws to the game.
    void SetRandomSource(std::shared_ptr<RandomSource> source) { random_ = std::move(source); }

    /// Starts a fresh burst (a running one is replaced), on the effects below too when asked.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    bool IsPlaying() const { return playing_; }
    /// Plays since creation (for tests).
    int PlayCount() const { return playCount_; }

    /// Off in a run that never draws (the simulator): a play still takes its draws from its
    /// source, so every other user of that source sees the same sequence, but no particle is
    /// made or moved. Configuration, not world state: resetting the world leaves it alone.
    static void SetSpawning(bool on) { spawning_ = on; }
    static bool Spawning() { return spawning_; }

    /// The particles alive now, their colour fading out over their life.
    const std::vector<Particle>& LiveParticles() const { return live_; }

protected:
    void OnEnabled() override;
    double UpdateDue() const override { return playing_ ? kDueNow : kNeverDue; }
    void OnUpdate(float dt) override;

private:
    struct Seed {
        Vector2 velocity;
        float size;
    };
    void PlaySelf();
    void Refresh();

    std::shared_ptr<RandomSource> random_;
    ParticleBurst burst_;
    Color startColor_ = Color::White();
    std::vector<Seed> seeds_;
    std::vector<Particle> live_;
    Vector3 origin_;
    float age_ = 0.0f;
    int playCount_ = 0;
    bool playing_ = false;
    bool playOnEnable_ = true;
    static inline bool spawning_ = true;
};

}  // namespace Engine
