#include "session/ScoreManager.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>

#include "localization/LocalizationExtentions.h"
#include "localization/LocalizationManager.h"
#include "platform/Formats.h"
#include "platform/Math.h"
#include "platform/SceneObject.h"
#include "profile/ProfileManager.h"
#include "session/GamePlayUI.h"
#include "session/ScoreAnimator.h"
#include "session/ScoreModeProgresssBar.h"
#include "shell/AudioController.h"
#include "tween/TSTweenExtentions.h"

namespace Tessera {

namespace {
// The callouts from the lowest level up; the streak settings say from which level each shows.
constexpr const char* kCalloutTags[] = {"txtCalloutGood", "txtCalloutGreat", "txtCalloutExcellent",
                                        "txtCalloutAmazing"};
}  // namespace

int ScoreManager::Points(int linesCleared, int clearedBlocks, int block, int single, int multi) {
    const std::int64_t lines = linesCleared;
    const std::int64_t points = static_cast<std::int64_t>(block) * clearedBlocks +
                                (single + static_cast<std::int64_t>(multi) * (lines - 1)) * lines;
    return Engine::SaturateToInt(points);
}

int ScoreManager::AddClamped(int score, int points) {
    return Engine::AddSaturated(score, points);
}

std::string ScoreManager::FormatScore(long long value) {
    return Engine::FormatN0(value);
}

// The handler captures this, so it is attached under this as owner and OnDisabled can remove it by
// the same key.
void ScoreManager::OnEnabled() {
    GamePlayUI::OnGameStartedEvent.Attach([this](GameMode m) { GamePlayUI_OnGameStartedEvent(m); },
                                          this);
}

void ScoreManager::OnDisabled() {
    GamePlayUI::OnGameStartedEvent.DetachOwner(this);
}

void ScoreManager::SetScoreText(long long value) {
    if (Engine::Text* text = txtScore.Get())
        text->SetText(FormatScore(value));
}

void ScoreManager::GamePlayUI_OnGameStartedEvent(GameMode mode) {
    GamePlayUI* ui = GamePlayUI::Instance();
    blockScore = ui->blockScore();
    singleLineBreakScore = ui->singleLineBreakScore();
    multiLineScoreMultiplier = ui->multiLineScoreMultiplier();
    moments = ui->GetGamePlaySettings().moments;
    if (ScoreAnimator* animator = scoreAnimator.Get())
        animator->onePopAtATime = moments.onePopAtATime;
    if (ui->progressData)
        Score = AddClamped(Score, ui->progressData->score);
    SetScoreText(Score);
    const int best = ProfileManager::Instance()->GetBestScore(mode);
    bestAtStart = best;
    // A continued game that had already passed the best shows its own score, and its moment
    // has been had.
    passedBest = moments.liveBestScore && Score > best;
    if (Engine::Text* text = txtBestScore.Get())
        text->SetText(FormatScore(passedBest ? Score : best));
}

void ScoreManager::AddScore(int linesCleared, int clearedBlocks, Engine::Vector3 scorePos) {
    Add(Points(linesCleared, clearedBlocks, blockScore, singleLineBreakScore,
               multiLineScoreMultiplier),
        linesCleared, scorePos);
}

StreakStep ScoreManager::AddPlacementScore(int linesCleared, int clearedBlocks,
                                           Engine::Vector3 scorePos, bool boardEmptied) {
    const int blocks = Points(0, clearedBlocks, blockScore, 0, 0);
    const int lines = Points(linesCleared, 0, 0, singleLineBreakScore, multiLineScoreMultiplier);
    const StreakStep step = streak.OnPlacement(linesCleared, lines, boardEmptied, moments);
    bestClear = std::max(bestClear, linesCleared);
    Add(AddClamped(AddClamped(blocks, step.linePoints), step.allClearBonus), linesCleared,
        scorePos);
    ShowStreak(step);
    return step;
}

void ScoreManager::ShowStreak(const StreakStep& step) {
    if (Engine::Text* counter = txtStreakCounter.Get()) {
        const bool shown = moments.counterFrom > 0 && step.streak >= moments.counterFrom;
        counter->Owner()->SetActive(shown);
        if (shown)
            LocalizationExtentions::SetFormattedTextWithTag(*counter, "txtStreakCounter",
                                                            step.streak);
    }
    if (step.streak >= 2 && moments.streakScoring) {
        AudioController* audio = AudioController::Instance();
        audio->PlayMomentClip(audio->streakSound);
    }
    ScoreAnimator* animator = scoreAnimator.Get();
    if (animator == nullptr)
        return;
    if (step.allClear && step.allClearBonus > 0)
        animator->ShowCallout(
            LocalizationManager::Instance()->GetTextWithTag("txtCalloutAllClear"));
    else if (step.callout >= 0)
        animator->ShowCallout(LocalizationManager::Instance()->GetTextWithTag(
            kCalloutTags[std::min<std::size_t>(step.callout, std::size(kCalloutTags) - 1)]));
}

void ScoreManager::FollowBest() {
    if (!moments.liveBestScore || Score <= bestAtStart)
        return;
    if (Engine::Text* text = txtBestScore.Get())
        text->SetText(FormatScore(Score));
    if (passedBest)
        return;
    passedBest = true;
    // A first game of the mode has no best to beat: the crown just follows.
    if (bestAtStart <= 0)
        return;
    if (Engine::Text* label = txtNewBest.Get())
        label->SetText(LocalizationManager::Instance()->GetTextWithTag("txtNewBestMoment"));
    if (Engine::Animator* anim = newBestAnim.Get()) {
        anim->SetEnabled(true);
        anim->SetTrigger("NewBest");
    }
    AudioController* audio = AudioController::Instance();
    audio->PlayMomentClip(audio->newBestSound);
}

void ScoreManager::Add(int points, int linesCleared, Engine::Vector3 scorePos) {
    const int lastScore = Score;
    Score = AddClamped(lastScore, points);
    if (Owner()->ActiveInHierarchy())
        StartRoutine(CountUp(lastScore, Score));
    else
        SetScoreText(Score);
    if (ScoreAnimator* animator = scoreAnimator.Get())
        animator->Animate(points, linesCleared, scorePos);
    FollowBest();
    // Every addition, in every mode: the gifts pay even where the bar is not shown.
    if (ScoreModeProgresssBar* bar = scoreModeProgresssBar.Get())
        bar->SetAwardScore(static_cast<float>(Score));
}

// Nine steps of a tenth, then the exact total. From 100 to 164 the step is 6, so the text shows
// 106, 112 and on to 154, then 164. A gain below 10 has step 0 and appears only at the end.
Engine::Routine ScoreManager::CountUp(int lastScore, int currentScore) {
    const long long step = (static_cast<long long>(currentScore) - lastScore) / 10;
    if (Engine::Text* text = txtScore.Get()) {
        // The callback runs after the first tween, so it holds a Ref and looks the text up again
        // instead of keeping the raw pointer.
        Engine::Ref<Engine::Text> ref(text);
        TSTweenExtentions::LocalScale(text->GetTransform(), {1.2f, 1.2f, 1.2f}, 0.2f)
            ->OnComplete([ref] {
                if (Engine::Text* t = ref.Get())
                    TSTweenExtentions::LocalScale(t->GetTransform(), Engine::Vector3::One(), 0.2f);
            });
    }
    long long shown = lastScore;
    for (int index = 1; index <= 9; ++index) {
        shown += step;
        SetScoreText(shown);
        AudioController* audio = AudioController::Instance();
        audio->PlayClipLow(audio->addScoreSoundChord, 0.15f);
        co_await Engine::WaitSeconds(kScoreIterationWait);
    }
    // Writes the total itself, which makes up for the tenth step and for what the division cut
    // off.
    SetScoreText(currentScore);
}

void ScoreManager::ResetGame() {
    if (Engine::Text* text = txtScore.Get())
        text->SetText("0");
    if (Engine::Text* text = txtBestScore.Get())
        text->SetText("0");
    Score = 0;
    passedBest = false;
    streak.Reset();
    bestClear = 0;
    if (Engine::Text* counter = txtStreakCounter.Get())
        counter->Owner()->SetActive(false);
}

}  // namespace Tessera
