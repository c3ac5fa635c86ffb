#pragma once

#include <cstdint>
#include <memory>
#include <random>

namespace Engine {

/// The one source of randomness of the program (shuffles, random cells, rotations). Tests and
/// `--seed` install a seeded source so that a run can be repeated draw for draw.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    /// A uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    virtual int Range(int minInclusive, int maxExclusive) = 0;
    /// A uniform float in [minInclusive, maxInclusive].
    virtual float RangeFloat(float minInclusive, float maxInclusive) = 0;
};

/// A Mersenne-twister source; seeded from the device when no seed is given.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
    SeededRandom();
    int Range(int minInclusive, int maxExclusive) override;
    float RangeFloat(float minInclusive, float maxInclusive) override;

private:
    std::mt19937_64 engine_;
};

class Random {
public:
    static int Range(int minInclusive, int maxExclusive) {
        return Source().Range(minInclusive, maxExclusive);
    }
    static float RangeFloat(float minInclusive, float maxInclusive) {
        return Source().RangeFloat(minInclusive, maxInclusive);
    }
    static RandomSource& Source();
    /// Installs a source; nullptr goes back to a freshly seeded device source.
    static void SetSource(std::unique_ptr<RandomSource> source);
    static void Seed(std::uint64_t seed) { SetSource(std::make_unique<SeededRandom>(seed)); }
    /// Installs a source and hands back the one it replaces (none while none was drawn from),
    /// so that a stretch of draws from a source of its own can end where the run's went on.
    static std::unique_ptr<RandomSource> Exchange(std::unique_ptr<RandomSource> source);
};

}  // namespace Engine
