#include <gtest/gtest.h>

#include "platform/Harness.h"
#include "platform/ParticleEffect.h"
#include "platform/Random.h"

using namespace Engine;

namespace {

std::vector<ParticleEffect::Particle> BurstWithSeed(std::uint64_t seed) {
    Harness h;
    Random::Seed(seed);
    SceneObject* cell = h.GetScene().CreateObject("Cell");
    cell->GetTransform().SetPosition({100, 200, 0});
    auto* fx = cell->AddComponent<ParticleEffect>();
    fx->SetPlayOnEnable(false);
    fx->SetStartColor({1, 0, 0, 1});
    fx->Play();
    h.Step();
    // Returned by value, so the particles outlive the harness, which is destroyed here.
    return fx->LiveParticles();
}

}  // namespace

TEST(ParticleEffect, BurstIsTintedFadesAndRepeatsWithTheSeed) {
    const auto a = BurstWithSeed(7);
    const auto b = BurstWithSeed(7);
    const auto c = BurstWithSeed(8);
    ASSERT_EQ(a.size(), 12u);
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].position, b[i].position);
        EXPECT_EQ(a[i].color.r, 1.0f);
        EXPECT_EQ(a[i].color.g, 0.0f);
        EXPECT_LT(a[i].color.a, 1.0f);  // one frame into its life
        EXPECT_NE(a[i].position, (Vector3{100, 200, 0}));
    }
    EXPECT_NE(a[0].position, c[0].position);
}

// A run that draws nothing makes no particles, yet the game's next draw is the same.
TEST(ParticleEffect, WithoutSpawningAPlayMakesNothingAndTakesTheSameDraws) {
    auto play = [](bool spawning) {
        Harness h;
        Random::Seed(5);
        ParticleEffect::SetSpawning(spawning);
        auto* fx = h.GetScene().CreateObject("Cell")->AddComponent<ParticleEffect>();
        fx->SetPlayOnEnable(false);
        fx->Play();
        h.Step();
        ParticleEffect::SetSpawning(true);
        return std::pair{fx->IsPlaying() || !fx->LiveParticles().empty(),
                         Random::Range(0, 1 << 30)};
    };
    const auto drawn = play(true);
    const auto undrawn = play(false);
    EXPECT_TRUE(drawn.first);
    EXPECT_FALSE(undrawn.first);
    EXPECT_EQ(undrawn.second, drawn.second);
}

TEST(ParticleEffect, PlayReachesChildrenAndTheBurstEnds) {
    Harness h;
    Random::Seed(1);
    SceneObject* root = h.GetScene().CreateObject("Effect");
    auto* parent = root->AddComponent<ParticleEffect>();
    SceneObject* sparks = h.GetScene().CreateObject("Sparks", root);
    sparks->SetActive(false);
    auto* child = sparks->AddComponent<ParticleEffect>();
    EXPECT_EQ(parent->PlayCount(), 1);  // shown: plays by itself
    EXPECT_EQ(child->PlayCount(), 0);

    parent->Play(false);
    EXPECT_EQ(child->PlayCount(), 0);
    parent->Play();
    // Three plays for the parent: one by itself when added, then Play(false) and Play(). Only the
    // last reaches the child, even though it is hidden.
    EXPECT_EQ(parent->PlayCount(), 3);
    EXPECT_EQ(child->PlayCount(), 1);

    // The parent's burst ages past its end, while the hidden child's does not age at all.
    h.Advance(0.6);  // past the 0.5 s life
    EXPECT_FALSE(parent->IsPlaying());
    EXPECT_TRUE(parent->LiveParticles().empty());
    EXPECT_TRUE(child->IsPlaying());  // hidden: it waits
}
