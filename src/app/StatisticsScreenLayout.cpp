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

    // The tabs as the leaderboard lays them out: two by two, the challenge across the width.
    const char* modeTags[] = {"txtClassicMode", "txtTimeMode", "txtBlastMode", "txtAdvanceMode",
                              "txtDailyChallenge"};
    for (int i = 0; i < 5; ++i) {
        const bool daily = i == 4;
        const float width = daily ? 832.0f : 410.0f;
        const Engine::Vector2 at{daily        ? 0.0f
                                 : i % 2 == 0 ? -211.0f
                                              : 211.0f,
                                 daily   ? 290.0f
                                 : i < 2 ? 530.0f
                                         : 410.0f};
        Engine::Button* tab = LayoutKit::ActionButton(
            panel, "Mode" + std::to_string(i), modeTags[i], at, {width, 110},
            [self, i] {
                if (StatisticsScreen* s = self.Get())
                    s->OnModeTabPressed(i);
            },
            "ButtonSecondary");
        LayoutKit::ButtonLabel(tab)->SetFontSize(42);
        stats->modeTabMarkers.emplace_back(LayoutKit::Panel(tab->Owner(), "Selected", {0, -49},
                                                            {width - 24, 10}, "ButtonPrimary"));
        if (daily)
            stats->dailyTab = tab->Owner();
    }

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
