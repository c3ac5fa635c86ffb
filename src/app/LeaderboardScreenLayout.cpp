#include "app/LeaderboardScreenLayout.h"

#include <string>

#include "app/LayoutKit.h"
#include "platform/Scene.h"
#include "platform/UIRect.h"
#include "profile/ProfileManager.h"
#include "ui/LeaderboardScreen.h"

namespace Tessera {

namespace {

constexpr int kRows = 10;
constexpr float kRowHeight = 74.0f;

}  // namespace

Engine::SceneObject* LeaderboardScreenLayout::Build(Engine::SceneObject* parent) {
    Engine::SceneObject* screen = LayoutKit::Screen(parent, "LeaderboardScreen");
    LayoutKit::Backdrop(screen);
    Engine::SceneObject* panel = LayoutKit::PopupPanel(screen, {0, 0}, {960, 1500}, "ScreenBG");
    auto* boards = screen->AddComponent<LeaderboardScreen>();
    Engine::Ref<LeaderboardScreen> self = boards;
    LayoutKit::Title(panel, "txtLeaderboardTitle", 655, 72);
    boards->txtPlayerName =
        LayoutKit::Label(panel, "Player", "", {0, 570}, {760, 70}, 44, "BodyText");

    // The day's challenge has the fifth tab, shown while it is offered.
    for (Engine::SceneObject* marker : LayoutKit::ModeTabs(panel, 470, [self](int mode) {
             if (LeaderboardScreen* s = self.Get())
                 s->OnModeTabPressed(mode);
         }))
        boards->modeTabMarkers.emplace_back(marker);
    boards->dailyTab = boards->modeTabMarkers.back()->Parent();
    boards->dailyTab->SetActive(
        ProfileManager::Instance()->GetAppSettings().dailyChallengeSettings.enabled);
    for (int i = 0; i < 2; ++i) {
        const bool total = i == 1;
        boards->kindTabMarkers.emplace_back(LayoutKit::Tab(
            panel, total ? "Total" : "Best", total ? "txtTotalScore" : "txtBestScore",
            {total ? 211.0f : -211.0f, 105}, 410, [self, total] {
                if (LeaderboardScreen* s = self.Get())
                    s->OnKindTabPressed(total);
            }));
    }

    Engine::SceneObject* table = LayoutKit::Panel(panel, "Table", {0, -355}, {880, 770}, "PanelBG");
    for (int i = 0; i < kRows; ++i) {
        Engine::SceneObject* row = table->GetScene().CreateObject("Row" + std::to_string(i), table);
        auto* rect = row->AddComponent<Engine::UIRect>();
        rect->SetSize({840, kRowHeight});
        rect->SetAnchoredPosition({0, 333.0f - kRowHeight * static_cast<float>(i)});
        LeaderboardScreen::Row r;
        r.root = row;
        // Three columns with room between them: a ten-digit score and the date must not
        // run together.
        r.rank = LayoutKit::Label(row, "Rank", "", {-365, 0}, {90, 74}, 46, "BodyText");
        r.score = LayoutKit::Label(row, "Score", "", {-90, 0}, {440, 74}, 50);
        r.date = LayoutKit::Label(row, "Date", "", {285, 0}, {250, 74}, 38, "BodyText");
        boards->rows.push_back(r);
    }
    boards->emptyLabel =
        LayoutKit::Label(table, "Empty", "txtLeaderboardEmpty", {0, 0}, {800, 260}, 48, "BodyText")
            ->Owner();
    LayoutKit::CloseButton(panel, [self] {
        if (LeaderboardScreen* s = self.Get())
            s->OnCloseButtonPressed();
    });
    return screen;
}

}  // namespace Tessera
