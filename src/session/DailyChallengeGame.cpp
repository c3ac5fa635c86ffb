#include "session/DailyChallengeGame.h"

#include <memory>
#include <vector>

#include "board/Block.h"
#include "board/GamePlay.h"
#include "localization/LocalizationExtentions.h"
#include "localization/LocalizationManager.h"
#include "platform/ClassState.h"
#include "platform/Formats.h"
#include "platform/Random.h"
#include "profile/DailyChallenge.h"
#include "profile/ProfileManager.h"

namespace Tessera {

namespace {

// The run's own source, held aside while a challenge deals.
std::unique_ptr<Engine::RandomSource>& Held() {
    static std::unique_ptr<Engine::RandomSource> held;
    return held;
}

bool& Holding() {
    static bool holding = false;
    return holding;
}

class HeldSourceState final : public Engine::ClassState {
protected:
    void Reset() override {
        Held().reset();
        Holding() = false;
    }
};
HeldSourceState heldSourceState;

// A continued challenge goes on from a seed of its day and of how far it got.
std::uint64_t ContinuedSeed(int day, int drops) {
    return DailyChallenge::SeedOf(day) * 1000003ULL + static_cast<std::uint64_t>(drops) + 1;
}

}  // namespace

void DailyChallengeGame::BeforeDeal(GameMode mode, const ProgressData* stored) {
    if (mode != GameMode::Daily) {
        if (Holding()) {
            Engine::Random::SetSource(std::move(Held()));
            Holding() = false;
        }
        return;
    }
    int day = DailyChallenge::GameInProgress();
    std::uint64_t seed = 0;
    if (stored != nullptr && day != 0) {
        seed = ContinuedSeed(day, stored->totalShapesPlaced);
    } else {
        day = DailyChallenge::Today();
        DailyChallenge::Start(day);
        seed = DailyChallenge::SeedOf(day);
    }
    auto previous = Engine::Random::Exchange(std::make_unique<Engine::SeededRandom>(seed));
    if (!Holding()) {
        Held() = std::move(previous);
        Holding() = true;
    }
}

int DailyChallengeGame::Day() {
    return DailyChallenge::GameInProgress();
}

void DailyChallengeGame::Finished(int score) {
    if (const int day = Day(); day != 0)
        DailyChallenge::Finish(day, score);
}

std::string DailyChallengeGame::ShareText(int day, int score, const GamePlay& board) {
    std::vector<std::string> rows;
    for (const std::vector<Block*>& cells : board.allRows) {
        std::string row;
        for (const Block* cell : cells)
            row += cell != nullptr && cell->isAvailable && !cell->isBomb ? '.' : '#';
        rows.push_back(std::move(row));
    }
    const LocalizationManager* texts = LocalizationManager::Instance();
    const std::string date = texts->FormatDate(
        DailyChallenge::Year(day), DailyChallenge::Month(day), DailyChallenge::DayOfMonth(day));
    const std::string title = LocalizationExtentions::FormatLocalized(
        texts->GetTextWithTag("txtDailyShareTitle"), date, "");
    const std::string scoreLine = LocalizationExtentions::FormatLocalized(
        texts->GetTextWithTag("txtDailyShareScore"), Engine::FormatN0(score), "");
    const DailyChallengeSettings& settings =
        ProfileManager::Instance()->GetAppSettings().dailyChallengeSettings;
    return DailyChallenge::ShareText(title, scoreLine, rows, settings.shareFilled,
                                     settings.shareEmpty);
}

}  // namespace Tessera
