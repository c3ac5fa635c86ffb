#include "session/ScoreStreak.h"

#include <algorithm>
#include <cmath>

#include "platform/Math.h"

namespace Tessera {

float ScoreStreak::Multiplier(int k, const MomentSettings& settings) {
    if (!settings.streakScoring || k <= 1)
        return 1.0f;
    const float factor = 1.0f + settings.multiplierStep * static_cast<float>(k - 1);
    return std::max(1.0f, std::min(settings.multiplierCap, factor));
}

StreakStep ScoreStreak::OnPlacement(int lines, int linePoints, bool boardEmptied,
                                    const MomentSettings& settings) {
    StreakStep step;
    step.linePoints = linePoints;
    if (lines <= 0) {
        misses_ = Engine::AddSaturated(misses_, 1);
        if (misses_ >= std::max(1, settings.placementsWithoutClear))
            streak_ = 0;
        step.streak = streak_;
        return step;
    }
    misses_ = 0;
    streak_ = Engine::AddSaturated(streak_, 1);
    longest_ = std::max(longest_, streak_);
    step.streak = streak_;
    step.linePoints = Engine::SaturateToInt(static_cast<long long>(
        std::llround(static_cast<double>(linePoints) * Multiplier(streak_, settings))));
    step.allClear = boardEmptied;
    if (boardEmptied)
        step.allClearBonus = std::max(0, settings.allClearBonus);
    if (settings.secondsPerStreakStep > 0.0f)
        step.bonusSeconds = std::min(
            settings.secondsCap, settings.secondsPerStreakStep * static_cast<float>(streak_ - 1));
    const int level = lines + streak_ - 1;
    for (std::size_t k = 0; k < settings.calloutLevels.size(); ++k)
        if (level >= settings.calloutLevels[k])
            step.callout = static_cast<int>(k);
    return step;
}

}  // namespace Tessera
