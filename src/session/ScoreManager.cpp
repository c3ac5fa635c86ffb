/*
 * Turns each placement into points, keeps the running total and shows it climbing to the new
 * value. A game start copies the scoring weights from GamePlayUI, and AddScore works with those
 * copies, so the start event has to come before the first addition. The total changes at once
 * while the text catches up in a routine, which means Score is the value to read, not the label.
 * Each addition is then passed on to the floating points and the gift bar.
 */
#include "session/ScoreManager.h"

#include <climits>
#include <cstdint>

#include "platform/Formats.h"
#include "platform/SceneObject.h"
#include "profile/ProfileManager.h"
#include "session/GamePlayUI.h"
#include "session/ScoreAnimator.h"
#include "session/ScoreModeProgresssBar.h"
#include "shell/AudioController.h"
#include "tween/TSTweenExtentions.h"

namespace Tessera {

namespace {
int Clamp32(std::int64_t v) {
    if (v > INT_MAX)
        return INT_MAX;
    if (v < INT_MIN)
        return INT_MIN;
    return static_cast<int>(v);
}
}  // namespace

// With block 1, single 10 and multi 5, clearing 4 blocks and 3 lines gives 4 + (10 + 5 * 2) * 3 =
// 64. With no lines the bracket is multiplied by 0, so only the blocks count.
int ScoreManager::Points(int linesCleared, int clearedBlocks, int block, int single, int multi) {
    const std::int64_t lines = linesCleared;
    // The factors are widened before they are multiplied; in plain int the product could overflow
    // before Clamp32 saw it.
    const std::int64_t points = static_cast<std::int64_t>(block) * clearedBlocks +
                                (single + static_cast<std::int64_t>(multi) * (lines - 1)) * lines;
    return Clamp32(points);
}

int ScoreManager::AddClamped(int score, int points) {
    return Clamp32(static_cast<std::int64_t>(score) + points);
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
    // Saved progress is added to Score rather than assigned, so Score has to be 0 here; ResetGame
    // brings it there.
    if (ui->progressData)
        Score = AddClamped(Score, ui->progressData->score);
    SetScoreText(Score);
    const int best = ProfileManager::Instance()->GetBestScore(mode);
    if (Engine::Text* text = txtBestScore.Get())
        text->SetText(FormatScore(best));
}

void ScoreManager::AddScore(int linesCleared, int clearedBlocks, Engine::Vector3 scorePos) {
    const int points = Points(linesCleared, clearedBlocks, blockScore, singleLineBreakScore,
                              multiLineScoreMultiplier);
    const int lastScore = Score;
    // Stored before the routine starts, so the next addition builds on the full total even while
    // the text is still counting.
    Score = AddClamped(lastScore, points);
    if (Owner()->ActiveInHierarchy())
        StartRoutine(CountUp(lastScore, Score));
    else
        SetScoreText(Score);
    if (ScoreAnimator* animator = scoreAnimator.Get())
        animator->Animate(points, linesCleared, scorePos);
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
}

}  // namespace Tessera
