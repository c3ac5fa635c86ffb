#include "ui/LeaderboardScreen.h"

#include "localization/LocalizationManager.h"
#include "platform/Formats.h"
#include "platform/GameCenter.h"
#include "profile/LeaderboardManager.h"
#include "profile/ProfileManager.h"
#include "shell/ButtonPress.h"
#include "shell/UIExtentions.h"

namespace Tessera {

namespace {

// Boards() lists best then total for each mode.
const LeaderboardManager::Board& BoardOf(int mode, bool total) {
    // Two boards per mode: mode 2 with total set gives index 2 * 2 + 1 = 5. The index is not
    // checked here, so the mode must be a valid one.
    return LeaderboardManager::Boards()[static_cast<std::size_t>(mode * 2 + (total ? 1 : 0))];
}

}  // namespace

void LeaderboardScreen::OnEnabled() {
    // Digit grouping follows the language.
    LocalizationManager::OnLanguageChangedEvent.Attach(
        [this](const LocalizedLanguage&) { Refresh(); }, this);
    Refresh();
}

void LeaderboardScreen::OnDisabled() {
    LocalizationManager::OnLanguageChangedEvent.DetachOwner(this);
}

const char* LeaderboardScreen::SelectedBoard() const {
    return BoardOf(selectedMode, selectedTotal).id;
}

// The number of markers sets the range of modes, so a mode without a marker cannot be selected.
void LeaderboardScreen::OnModeTabPressed(int mode) {
    if (!ButtonPress::Accept() || mode < 0 || mode >= static_cast<int>(modeTabMarkers.size()))
        return;
    selectedMode = mode;
    Refresh();
}

void LeaderboardScreen::OnKindTabPressed(bool total) {
    if (!ButtonPress::Accept())
        return;
    selectedTotal = total;
    Refresh();
}

void LeaderboardScreen::OnCloseButtonPressed() {
    if (ButtonPress::Accept())
        UIExtentions::Deactivate(Owner());
}

void LeaderboardScreen::SelectMode(GameMode mode) {
    const auto& boards = LeaderboardManager::Boards();
    for (std::size_t i = 0; i < boards.size(); i += 2)
        if (boards[i].mode == mode)
            selectedMode = static_cast<int>(i / 2);
    if (Owner()->ActiveInHierarchy())
        Refresh();
}

void LeaderboardScreen::Refresh() {
    const bool challenge =
        ProfileManager::Instance()->GetAppSettings().dailyChallengeSettings.enabled;
    if (Engine::SceneObject* tab = dailyTab.Get())
        tab->SetActive(challenge);
    if (selectedMode < 0 ||
        selectedMode >= static_cast<int>(LeaderboardManager::Boards().size() / 2) ||
        (!challenge && BoardOf(selectedMode, false).mode == GameMode::Daily))
        selectedMode = 0;
    for (std::size_t i = 0; i < modeTabMarkers.size(); ++i) {
        if (modeTabMarkers[i])
            modeTabMarkers[i]->SetActive(static_cast<int>(i) == selectedMode);
    }
    for (std::size_t i = 0; i < kindTabMarkers.size(); ++i) {
        if (kindTabMarkers[i])
            kindTabMarkers[i]->SetActive((i == 1) == selectedTotal);
    }
    Engine::GameCenter* service = Engine::GetGameCenter();
    std::vector<Engine::GameCenter::Entry> entries;
    if (service != nullptr)
        entries = service->Entries(SelectedBoard());
    if (txtPlayerName)
        txtPlayerName->SetText(LeaderboardManager::getInstance()->signedInPlayerName);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        const bool shown = i < entries.size();
        if (row.root)
            row.root->SetActive(shown);
        if (!shown)
            continue;
        if (row.rank)
            row.rank->SetText(std::to_string(i + 1) + ".");
        if (row.score)
            row.score->SetText(Engine::FormatN0(entries[i].value));
        if (row.date)
            row.date->SetText(LocalizationManager::Instance()->FormatDate(
                entries[i].date.Year(), entries[i].date.Month(), entries[i].date.Day()));
    }
    if (emptyLabel)
        emptyLabel->SetActive(entries.empty());
}

}  // namespace Tessera
