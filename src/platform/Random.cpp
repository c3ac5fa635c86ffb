#include "platform/Random.h"

namespace Engine {
namespace {

std::unique_ptr<RandomSource>& Installed() {
    static std::unique_ptr<RandomSource> source;
    return source;
}

}  // namespace

SeededRandom::SeededRandom() : engine_(std::random_device{}()) {}

int SeededRandom::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive)
        return minInclusive;
    // This distribution includes both ends, so the exclusive bound drops by one: Range(0, 3) draws
    // 0, 1 or 2.
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(engine_);
}

float SeededRandom::RangeFloat(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive)
        return minInclusive;
    std::uniform_real_distribution<float> d(minInclusive, maxInclusive);
    return d(engine_);
}

RandomSource& Random::Source() {
    auto& s = Installed();
    if (!s)
        s = std::make_unique<SeededRandom>();
    return *s;
}

void Random::SetSource(std::unique_ptr<RandomSource> source) {
    Installed() = std::move(source);
}

std::unique_ptr<RandomSource> Random::Exchange(std::unique_ptr<RandomSource> source) {
    std::unique_ptr<RandomSource> previous = std::move(Installed());
    Installed() = std::move(source);
    return previous;
}

}  // namespace Engine
