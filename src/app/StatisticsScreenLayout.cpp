#include "app/StatisticsScreenLayout.h"

#include <string>

#include "app/LayoutKit.h"
#include "ui/StatisticsScreen.h"

namespace Tessera {

Engine::SceneObject* StatisticsScreenLayout::Build(Engine::SceneObject* parent) {
    Engine::SceneObject* screen = LayoutKit::Screen(parent, "StatisticsScreen");
    LayoutKit::Backdrop(screen);
    Engine::SceneObject* panel = LayoutKit::PopupPanel(screen, {0, 0}, {960, 1500}, "ScreenBG");
    auto* stats = screen->AddComponent<StatisticsScreen>();
    Engine::Ref<StatisticsScreen> self = stats;
    LayoutKit::Title(panel, "txtStatisticsTitle", 655, 72);

    // The tabs as the leaderboard lays them out.
    for (Engine::SceneObject* marker : LayoutKit::ModeTabs(panel, 530, [self](int mode) {
             if (StatisticsScreen* s = self.Get())
                 s->OnModeTabPressed(mode);
         }))
        stats->modeTabMarkers.emplace_back(marker);
    stats->dailyTab = stats->modeTabMarkers.back()->Parent();

    struct Line {
        const char* name;
        const char* tag;
        Engine::Ref<Engine::Text> StatisticsScreen::*value;
    };
    const Line lines[] = {
        {"Games", "txtStatsGames", &StatisticsScreen::txtGames},
        {"Mean", "txtStatsMean", &StatisticsScreen::txtMean},
        {"Best", "txtStatsBest", &StatisticsScreen::txtBest},
        {"Lines", "txtStatsLines", &StatisticsScreen::txtLines},
        {"BestClear", "txtStatsBestClear", &StatisticsScreen::txtBestClear},
        {"LongestStreak", "txtStatsLongestStreak", &StatisticsScreen::txtLongestStreak},
    };
    float y = 150;
    for (const Line& line : lines) {
        Engine::SceneObject* row =
            LayoutKit::Panel(panel, line.name, {0, y}, {860, 104}, "PanelBG");
        LayoutKit::Label(row, "Label", line.tag, {-150, 0}, {520, 96}, 42, "BodyText");
        stats->*line.value =
            LayoutKit::Label(row, "Value", "", {280, 0}, {260, 96}, 48, "ScoreText");
        y -= 122;
    }
    stats->txtDailyPlayed =
        LayoutKit::Label(panel, "DailyPlayed", "", {0, -630}, {820, 80}, 40, "BodyText");
    LayoutKit::CloseButton(panel, [self] {
        if (StatisticsScreen* s = self.Get())
            s->OnCloseButtonPressed();
    });
    return screen;
}

}  // namespace Tessera
