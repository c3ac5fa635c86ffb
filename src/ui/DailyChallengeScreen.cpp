#include "ui/DailyChallengeScreen.h"

#include <string>

#include "localization/LocalizationExtentions.h"
#include "localization/LocalizationManager.h"
#include "platform/Formats.h"
#include "profile/DailyChallenge.h"
#include "profile/LeaderboardManager.h"
#include "shell/ButtonPress.h"
#include "shell/UIExtentions.h"
#include "ui/LeaderboardScreen.h"
#include "ui/UIController.h"

namespace Tessera {

namespace {

int FirstOfMonth(int day) {
    return DailyChallenge::Year(day) * 10000 + DailyChallenge::Month(day) * 100 + 1;
}

void Show(const Engine::Ref<Engine::SceneObject>& object, bool shown) {
    if (Engine::SceneObject* o = object.Get())
        o->SetActive(shown);
}

}  // namespace

void DailyChallengeScreen::OnEnabled() {
    shownMonth = FirstOfMonth(DailyChallenge::Today());
    LocalizationManager::OnLanguageChangedEvent.Attach(
        [this](const LocalizedLanguage&) { Refresh(); }, this);
    Refresh();
}

void DailyChallengeScreen::OnDisabled() {
    LocalizationManager::OnLanguageChangedEvent.DetachOwner(this);
}

void DailyChallengeScreen::OnPlayButtonPressed() {
    if (!ButtonPress::Accept())
        return;
    const DailyChallenge::State state = DailyChallenge::StateOn(DailyChallenge::Today());
    if (state != DailyChallenge::State::Open && state != DailyChallenge::State::Continue) {
        Refresh();
        return;
    }
    UIExtentions::Deactivate(Owner());
    UIController::Instance()->LoadGamePlay(GameMode::Daily);
}

void DailyChallengeScreen::OnPreviousMonthPressed() {
    if (!ButtonPress::Accept())
        return;
    const int first = DailyChallenge::FirstDay();
    if (first != 0 && shownMonth > FirstOfMonth(first))
        shownMonth = FirstOfMonth(DailyChallenge::AddDays(shownMonth, -1));
    Refresh();
}

void DailyChallengeScreen::OnNextMonthPressed() {
    if (!ButtonPress::Accept())
        return;
    if (shownMonth < FirstOfMonth(DailyChallenge::Today()))
        shownMonth = DailyChallenge::AddDays(shownMonth, DailyChallenge::DaysInMonth(shownMonth));
    Refresh();
}

void DailyChallengeScreen::OnLeaderboardButtonPressed() {
    if (!ButtonPress::Accept())
        return;
    // The boards open on the challenge's tab.
    if (Engine::SceneObject* boards = UIController::Instance()->leaderboardScreen.Get())
        if (auto* screen = boards->GetComponent<LeaderboardScreen>())
            screen->SelectMode(GameMode::Daily);
    LeaderboardManager::getInstance()->Authenticate(LeaderboarMode::SHOW_BOARD);
}

void DailyChallengeScreen::OnCloseButtonPressed() {
    if (ButtonPress::Accept())
        UIExtentions::Deactivate(Owner());
}

void DailyChallengeScreen::Refresh() {
    const int today = DailyChallenge::Today();
    LocalizationManager* texts = LocalizationManager::Instance();
    if (Engine::Text* month = txtMonth.Get()) {
        const std::string name =
            texts->GetTextWithTag("txtMonth" + std::to_string(DailyChallenge::Month(shownMonth)));
        LocalizationExtentions::SetFormattedTextWithTag(
            *month, "txtDailyMonth", name, std::to_string(DailyChallenge::Year(shownMonth)));
    }
    if (Engine::Text* streak = txtStreak.Get())
        LocalizationExtentions::SetFormattedTextWithTag(*streak, "txtDailyStreak",
                                                        DailyChallenge::Streak(today));

    const int lead = DailyChallenge::WeekdayOf(shownMonth);
    const int length = DailyChallenge::DaysInMonth(shownMonth);
    for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
        const DayCell& cell = cells[static_cast<std::size_t>(i)];
        const int dayOfMonth = i - lead + 1;
        const bool inMonth = dayOfMonth >= 1 && dayOfMonth <= length;
        Show(cell.root, inMonth);
        if (!inMonth)
            continue;
        const int day = shownMonth + dayOfMonth - 1;
        const int score = DailyChallenge::ScoreOf(day);
        if (Engine::Text* t = cell.day.Get())
            t->SetText(std::to_string(dayOfMonth));
        if (Engine::Text* t = cell.score.Get()) {
            t->Owner()->SetActive(score >= 0);
            t->SetText(score >= 0 ? Engine::FormatN0(score) : "");
        }
        Show(cell.played, score >= 0);
        Show(cell.today, day == today);
    }

    const DailyChallenge::State state = DailyChallenge::StateOn(today);
    const bool playable =
        state == DailyChallenge::State::Open || state == DailyChallenge::State::Continue;
    Show(playButton, playable);
    if (Engine::Text* label = playLabel.Get())
        LocalizationExtentions::SetTextWithTag(
            *label, state == DailyChallenge::State::Continue ? "txtDailyContinue" : "txtDailyPlay");
    if (Engine::Text* status = txtStatus.Get()) {
        status->Owner()->SetActive(!playable);
        if (!playable)
            LocalizationExtentions::SetTextWithTag(
                *status,
                state == DailyChallenge::State::ClockBack ? "txtDailyClockBack" : "txtDailyDone");
    }
    const int first = DailyChallenge::FirstDay();
    Show(previousMonthButton, first != 0 && shownMonth > FirstOfMonth(first));
    Show(nextMonthButton, shownMonth < FirstOfMonth(today));
    Show(leaderboardButton, LeaderboardManager::HasService());
}

}  // namespace Tessera
