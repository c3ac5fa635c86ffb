#include "ui/StatisticsScreen.h"

#include <iterator>

#include "localization/LocalizationExtentions.h"
#include "localization/LocalizationManager.h"
#include "platform/Formats.h"
#include "profile/DailyChallenge.h"
#include "profile/ProfileManager.h"
#include "shell/ButtonPress.h"
#include "shell/UIExtentions.h"

namespace Tessera {

namespace {

void SetNumber(const Engine::Ref<Engine::Text>& text, long long value) {
    if (Engine::Text* t = text.Get())
        t->SetText(Engine::FormatN0(value));
}

bool ChallengeOffered() {
    return ProfileManager::Instance()->GetAppSettings().dailyChallengeSettings.enabled;
}

}  // namespace

int StatisticsScreen::MeanScore(int scoreSum, int games) {
    return games <= 0 ? 0 : scoreSum / games;
}

void StatisticsScreen::OnEnabled() {
    // Digit grouping follows the language.
    LocalizationManager::OnLanguageChangedEvent.Attach(
        [this](const LocalizedLanguage&) { Refresh(); }, this);
    Refresh();
}

void StatisticsScreen::OnDisabled() {
    LocalizationManager::OnLanguageChangedEvent.DetachOwner(this);
}

void StatisticsScreen::OnModeTabPressed(int mode) {
    if (!ButtonPress::Accept() || mode < 0 || mode >= static_cast<int>(modeTabMarkers.size()))
        return;
    selectedMode = mode;
    Refresh();
}

void StatisticsScreen::OnCloseButtonPressed() {
    if (ButtonPress::Accept())
        UIExtentions::Deactivate(Owner());
}

void StatisticsScreen::Refresh() {
    const bool challenge = ChallengeOffered();
    if (Engine::SceneObject* tab = dailyTab.Get())
        tab->SetActive(challenge);
    constexpr int kCount = static_cast<int>(std::size(kModes));
    if (selectedMode < 0 || selectedMode >= kCount ||
        (!challenge && kModes[selectedMode] == GameMode::Daily))
        selectedMode = 0;
    for (std::size_t i = 0; i < modeTabMarkers.size(); ++i) {
        if (modeTabMarkers[i])
            modeTabMarkers[i]->SetActive(static_cast<int>(i) == selectedMode);
    }
    ProfileManager* profile = ProfileManager::Instance();
    const GameMode mode = kModes[selectedMode];
    const ProfileManager::ModeStats stats = profile->GetModeStats(mode);
    SetNumber(txtGames, stats.gamesPlayed);
    SetNumber(txtMean, MeanScore(stats.scoreSum, stats.gamesPlayed));
    SetNumber(txtBest, profile->GetBestScore(mode));
    SetNumber(txtLines, stats.linesCleared);
    SetNumber(txtBestClear, stats.bestClear);
    SetNumber(txtLongestStreak, stats.longestStreak);
    if (Engine::Text* played = txtDailyPlayed.Get()) {
        played->Owner()->SetActive(challenge);
        LocalizationExtentions::SetFormattedTextWithTag(*played, "txtStatsDailyPlayed",
                                                        Engine::FormatN0(DailyChallenge::Played()));
    }
}

}  // namespace Tessera
