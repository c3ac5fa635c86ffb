#include "app/DailyChallengeScreenLayout.h"

#include <string>

#include "app/LayoutKit.h"
#include "platform/UIRect.h"
#include "ui/DailyChallengeScreen.h"

namespace Tessera {

namespace {

constexpr float kCellWidth = 126.0f;
constexpr float kCellHeight = 118.0f;
constexpr float kGridTop = 310.0f;

}  // namespace

Engine::SceneObject* DailyChallengeScreenLayout::Build(Engine::SceneObject* parent) {
    Engine::SceneObject* screen = LayoutKit::Screen(parent, "DailyChallengeScreen");
    LayoutKit::Backdrop(screen);
    Engine::SceneObject* panel = LayoutKit::PopupPanel(screen, {0, 0}, {960, 1560}, "ScreenBG");
    auto* calendar = screen->AddComponent<DailyChallengeScreen>();
    auto call = LayoutKit::Caller(calendar);
    LayoutKit::Title(panel, "txtDailyChallenge", 690, 72);
    calendar->txtStreak =
        LayoutKit::Label(panel, "Streak", "", {0, 595}, {800, 70}, 44, "BodyText");

    calendar->previousMonthButton =
        LayoutKit::ActionButton(panel, "PreviousMonth", "", {-380, 495}, {110, 100},
                                call(&DailyChallengeScreen::OnPreviousMonthPressed),
                                "ButtonSecondary")
            ->Owner();
    calendar->nextMonthButton =
        LayoutKit::ActionButton(panel, "NextMonth", "", {380, 495}, {110, 100},
                                call(&DailyChallengeScreen::OnNextMonthPressed), "ButtonSecondary")
            ->Owner();
    for (Engine::SceneObject* arrow :
         {calendar->previousMonthButton.Get(), calendar->nextMonthButton.Get()}) {
        const bool back = arrow == calendar->previousMonthButton.Get();
        LayoutKit::Icon(arrow, "Arrow", {0, 0}, {64, 64},
                        back ? "icon_arrow_left" : "icon_arrow_right", "ButtonText");
    }
    calendar->txtMonth = LayoutKit::Label(panel, "Month", "", {0, 495}, {600, 90}, 52);

    const float left = -3.0f * kCellWidth;
    for (int i = 0; i < 7; ++i)
        LayoutKit::Label(
            panel, "Weekday" + std::to_string(i + 1), "txtWeekday" + std::to_string(i + 1),
            {left + kCellWidth * static_cast<float>(i), 395}, {kCellWidth - 6, 60}, 32, "BodyText");

    Engine::SceneObject* grid = LayoutKit::Rect(panel, "Days", {0, 0}, {960, 1560});
    for (int i = 0; i < DailyChallengeScreen::kCells; ++i) {
        const Engine::Vector2 at{left + kCellWidth * static_cast<float>(i % 7),
                                 kGridTop - kCellHeight * static_cast<float>(i / 7)};
        DailyChallengeScreen::DayCell cell;
        Engine::SceneObject* root =
            LayoutKit::Rect(grid, "Day" + std::to_string(i), at, {kCellWidth, kCellHeight});
        cell.root = root;
        // Today's cell sits on a frame of the accent colour.
        cell.today = LayoutKit::Panel(root, "Today", {0, 0}, {kCellWidth - 2, kCellHeight - 2},
                                      "ButtonPrimary");
        LayoutKit::Panel(root, "Face", {0, 0}, {kCellWidth - 14, kCellHeight - 14}, "PanelBG");
        cell.day =
            LayoutKit::Label(root, "Number", "", {0, 24}, {kCellWidth - 20, 48}, 36, "BodyText");
        cell.score =
            LayoutKit::Label(root, "Score", "", {0, -20}, {kCellWidth - 18, 38}, 26, "ScoreText");
        // A day played carries a strip along its foot.
        cell.played =
            LayoutKit::Panel(root, "Played", {0, -45}, {kCellWidth - 40, 8}, "ButtonPrimary");
        calendar->cells.push_back(cell);
    }

    const float belowGrid = kGridTop - kCellHeight * 6.0f - 100.0f;
    Engine::Button* play =
        LayoutKit::ActionButton(panel, "Play", "", {0, belowGrid}, {700, 140},
                                call(&DailyChallengeScreen::OnPlayButtonPressed));
    calendar->playButton = play->Owner();
    // Its text is today's offer (play or continue), set by the screen.
    calendar->playLabel =
        LayoutKit::Label(play->Owner(), "Label", "", {0, 0}, {700, 140}, 56, "ButtonText");
    calendar->txtStatus =
        LayoutKit::Label(panel, "Status", "", {0, belowGrid}, {840, 130}, 42, "BodyText");
    calendar->leaderboardButton =
        LayoutKit::ActionButton(panel, "Leaderboard", "txtDailyLeaderboard", {0, belowGrid - 165},
                                {600, 110}, call(&DailyChallengeScreen::OnLeaderboardButtonPressed),
                                "ButtonSecondary")
            ->Owner();
    LayoutKit::CloseButton(panel, call(&DailyChallengeScreen::OnCloseButtonPressed));
    return screen;
}

}  // namespace Tessera
