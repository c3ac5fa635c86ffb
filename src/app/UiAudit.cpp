#include "app/UiAudit.h"

#include <sched.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>
#include <tuple>

#include "ads/AdManager.h"
#include "app/GameDriver.h"
#include "app/GameScene.h"
#include "board/Block.h"
#include "board/BlockShape.h"
#include "board/BlockShapesController.h"
#include "board/Bomb.h"
#include "board/GamePlay.h"
#include "board/ShapeContainer.h"
#include "localization/Language.h"
#include "localization/LocalizationManager.h"
#include "localization/LocalizationSettings.h"
#include "platform/AdPresenter.h"
#include "platform/Assets.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Device.h"
#include "platform/ForkPool.h"
#include "platform/GameCenter.h"
#include "platform/Harness.h"
#include "platform/LocalDateTime.h"
#include "platform/Pointer.h"
#include "platform/PreferenceStore.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/StoredDateTime.h"
#include "platform/Text.h"
#include "platform/sdl/PngWriter.h"
#include "platform/sdl/UiAuditor.h"
#include "profile/AppSettings.h"
#include "profile/CurrencyManager.h"
#include "profile/DailyChallenge.h"
#include "profile/DailyRewardManager.h"
#include "profile/LeaderboardManager.h"
#include "profile/ProfileManager.h"
#include "profile/ReturningPlayer.h"
#include "session/FullTrayOrder.h"
#include "session/GamePlayUI.h"
#include "session/HintSettings.h"
#include "session/SceneBoardModel.h"
#include "session/ScoreManager.h"
#include "session/TimeModeProgresssBar.h"
#include "shell/FlowingTipsScript.h"
#include "support/LoggerHelper.h"
#include "theme/ThemeManager.h"
#include "theme/UIThemeSettings.h"
#include "tutorial/GamePlay.h"
#include "tutorial/GamePlayUI.h"
#include "types/GameMode.h"
#include "types/GameOverReason.h"
#include "types/PreferenceKeys.h"
#include "ui/AdvertCard.h"
#include "ui/SelectRatingStars.h"
#include "ui/StatisticsScreen.h"
#include "ui/UIController.h"

namespace Tessera {
namespace {
// The shipped flow between the games decides which screens a player reaches.
const PlayerFlowSettings& FlowSettings() {
    static const AppSettings settings = Engine::Assets::LoadRecord<AppSettings>("AppSettings");
    return settings.playerFlowSettings;
}
}  // namespace

namespace {

// Settling time after the scene opens and after a visit, so that opening animations end.
constexpr double kSettleSeconds = 0.6;
// Contact sheets show each frame at half size with a gap between them.
constexpr int kThumbScale = 2;
constexpr int kGap = 6;

// A button pressed as the player presses it (nothing happens if it cannot be pressed).
void Press(Engine::Harness& h, const std::string& path) {
    if (Engine::SceneObject* o = h.Find(path)) {
        if (auto* b = o->GetComponent<Engine::Button>())
            b->Click();
    }
    h.Advance(kSettleSeconds);
}

void Play(Engine::Harness& h, UIController& c, GameMode mode) {
    c.LoadGamePlay(mode);
    h.Advance(1.0);
}

const std::string kHome = "Canvas/SafeArea/HomeScreen/";
const std::string kGame = "Canvas/SafeArea/GamePlay/";

// Drops the first piece of the tray that fits on the first cell it fits, as a finger would.
void DropAnywhere(Engine::Harness& h) {
    const auto board = [] { return GameDriver::Dump()["board"]; };
    const auto before = board();
    for (int tray = 0; tray < 3; ++tray) {
        for (int row = 0; GameDriver::CellCentre(row, 0); ++row) {
            for (int column = 0; GameDriver::CellCentre(row, column); ++column) {
                if (!GameDriver::Drop(tray, row, column))
                    continue;
                h.Step(1);
                if (board() != before)
                    return;
                // A piece that did not fit flies back to its container first.
                h.Advance(0.5);
            }
        }
    }
}

// A tray of the named pieces over a board of rows ('#' occupied), in a game under way.
void DealOnBoard(Engine::Harness& h, const std::vector<std::string>& rows,
                 const std::vector<std::string>& pieces) {
    GamePlay& board = *GamePlay::Instance();
    for (int r = 0; r < board.BoardSize() && r < static_cast<int>(rows.size()); ++r)
        for (int c = 0; c < board.BoardSize() && c < static_cast<int>(rows[r].size()); ++c)
            if (rows[r][c] == '#')
                board.allRows[r][c]->PlaceBlock("B1");
    BlockShapesController& tray = *board.blockShapeController;
    const auto& kinds = GamePlayUI::Instance()->GetGamePlaySettings().standardBlockShapesInfo;
    for (std::size_t i = 0; i < pieces.size() && i < tray.allShapeContainers.size(); ++i) {
        ShapeContainer& container = *tray.allShapeContainers[i];
        container.Reset();
        for (const auto& kind : kinds)
            if (kind.blockShape.name == pieces[i])
                tray.FillShapeInContainer(container, &kind, false, 0.0f);
        h.Advance(1.0);
    }
}

// Drops the piece of container `tray` on the cell, then every piece that still fits, declines
// the rescue and waits for the summary.
void PlayToTheSummary(Engine::Harness& h, int tray, int row, int column) {
    GameDriver::Drop(tray, row, column);
    h.Advance(0.3);
    for (;;) {
        const auto moves = Search::LegalMoves(Search::ReadBoard(*GamePlay::Instance()),
                                              Search::ReadTray(*GamePlayUI::Instance()));
        if (moves.empty())
            break;
        GameDriver::Drop(moves[0].tray, moves[0].row, moves[0].column);
        h.Advance(0.3);
    }
    h.Advance(GamePlayUI::kGameOverMessageSeconds + 1.0);
    Press(h, "Canvas/SafeArea/RescueGame/Panel/BtnClose");
    h.Advance(1.5);
}

// Drops a piece of the tutorial's tray on the cells it teaches, until its second line of
// text says the piece is placed.
void TutorialDrop(Engine::Harness& h) {
    Tutorial::GamePlayUI* ui = Tutorial::GamePlayUI::Instance();
    const auto placed = [ui] {
        return ui->txtTutorialText2 && !ui->txtTutorialText2->GetText().empty();
    };
    for (const auto& row : Tutorial::GamePlay::Instance()->allRows) {
        for (const Block* cell : row) {
            if (!cell->HitAreaEnabled())
                continue;
            for (int tray = 0; tray < 3; ++tray) {
                if (!GameDriver::Drop(tray, cell->RowId(), cell->ColumnId()))
                    continue;
                h.Step(1);
                if (placed())
                    return;
                h.Advance(0.5);
            }
        }
    }
}

// A player who has collected the day's reward and not yet played: the first game is the
// tutorial.
void NewPlayer(Engine::PreferenceStore& s) {
    s.DeleteKey(PreferenceKeys::kTutorialShown);
}

// The first start of all: the daily reward of day 1 is offered.
void FirstStart(Engine::PreferenceStore& s) {
    for (const char* key :
         {PreferenceKeys::kCurrentSessionCount, DailyRewardManager::kLastRewardDay,
          DailyRewardManager::kLastRewardCollectionDate})
        s.DeleteKey(key);
}

// A returning player whose streak reaches `day` today.
void RewardDue(Engine::PreferenceStore& s, int day) {
    const Engine::LocalDateTime now = Engine::GetDevice().Now();
    s.SetInt(DailyRewardManager::kLastRewardDay, day - 1);
    s.SetString(DailyRewardManager::kLastRewardCollectionDate,
                Engine::StoredDateTime::ToText(Engine::LocalDateTime::FromUtcTicks(
                    now.utcTicks - Engine::LocalDateTime::kTicksPerDay, now.offsetSeconds)));
}

// Challenges played on most days of this month and the last, today's among them or not, with
// wide scores.
void ChallengesPlayed(bool today) {
    const int now = DailyChallenge::Today();
    const int first = DailyChallenge::AddDays(now, -45);
    for (int day = first; day < now; day = DailyChallenge::AddDays(day, 1))
        if (DailyChallenge::WeekdayOf(day) != 2)
            DailyChallenge::Finish(day, 1234567 - DailyChallenge::DayOfMonth(day) * 4321);
    if (today)
        DailyChallenge::Finish(now, 98765);
    DailyChallenge::Start(first);
    DailyChallenge::Finish(first, 5);
}

// Every mode's figures at the widths a long-time player reaches.
void LongStatistics() {
    ProfileManager* profile = ProfileManager::Instance();
    for (GameMode mode : StatisticsScreen::kModes) {
        profile->RecordGameStats(mode, {987654, 6, 43, 12345, 2000000000});
        profile->SetBestScore(1987654, mode);
    }
    for (int i = 0; i < 321; ++i)
        DailyChallenge::Finish(DailyChallenge::AddDays(DailyChallenge::Today(), -i - 1), 100);
}

const DailyChallengeSettings& ChallengeSettings() {
    static const AppSettings settings = Engine::Assets::LoadRecord<AppSettings>("AppSettings");
    return settings.dailyChallengeSettings;
}

bool ShowStatistics() {
    static const AppSettings settings = Engine::Assets::LoadRecord<AppSettings>("AppSettings");
    return settings.showStatistics;
}

// An advert of the house network's, as it presents one.
void Present(Engine::Harness& h, Engine::AdPresentation::Format format, const std::string& creative,
             float seconds) {
    static std::uint64_t id = 1000;
    Engine::AdPresentation p;
    p.id = ++id;
    p.format = format;
    p.creative = creative;
    p.seconds = seconds;
    p.closableAfterSeconds = format == Engine::AdPresentation::Format::Interstitial ? 3.0f : 0.0f;
    p.watched = [] {};
    p.closed = [] {};
    if (auto* card = h.GetScene().FindComponent<AdvertCard>(true))
        card->Present(p);
}

void Thumb(const Engine::PixelImage& frame, Engine::PixelImage& sheet, int x0, int y0) {
    const int w = frame.width / kThumbScale;
    const int h = frame.height / kThumbScale;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            int sum[4] = {0, 0, 0, 0};
            for (int dy = 0; dy < kThumbScale; ++dy)
                for (int dx = 0; dx < kThumbScale; ++dx)
                    for (int k = 0; k < 4; ++k)
                        sum[k] += frame.At(x * kThumbScale + dx, y * kThumbScale + dy)[k];
            std::uint8_t* out = sheet.At(x0 + x, y0 + y);
            for (int k = 0; k < 4; ++k)
                out[k] = static_cast<std::uint8_t>(sum[k] / (kThumbScale * kThumbScale));
            out[3] = 255;
        }
    }
}

// Parts of a screen that pass over the rest of it on purpose: the reason banner over the
// board it ends, the floating points and the streak's callout over the cells they came from,
// the tutorial's hand over
// the cells it points at and its closing popup, the hint's ghost and hand over the cells they
// point at, the flying gems over everything, and a piece in the finger.
bool IsOwnLayer(const std::string& name) {
    return name == "InGameMessage" || name == "ScoreAnimator" || name == "Callout" ||
           name == "ShapeDragHand" || name == "TutorialCompletePopup" || name == "RuntimeEffects" ||
           name == "HintGhost" || name == "HintHand";
}

// A piece in the finger passes over the board it is dragged across.
bool IsHeldPiece(const Engine::SceneObject& obj) {
    const auto* piece = obj.GetComponent<BlockShape>();
    return piece != nullptr && piece->shouldDrag;
}

}  // namespace

const Engine::SceneObject* UiAudit::ScreenOf(const Engine::SceneObject& obj) {
    const Engine::SceneObject* o = &obj;
    while (o->Parent() != nullptr) {
        if (IsOwnLayer(o->Name()) || IsHeldPiece(*o))
            return o;
        const std::string& parent = o->Parent()->Name();
        if (parent == "SafeArea" || parent == "Overlay" || o->Parent()->Parent() == nullptr)
            return o;
        o = o->Parent();
    }
    return o;
}

bool UiAudit::CoversBelow(const Engine::SceneObject& screen) {
    // Every screen in the safe area but the two full screens is a popup over them, and the
    // layers of their own cover what they show over. The gem counter and the tips of the
    // overlay must find room beside what they show over.
    if (IsOwnLayer(screen.Name()) || IsHeldPiece(screen) || screen.Name() == "Adverts" ||
        screen.Name() == "FlowingTips" || screen.Name() == "LogOverlay")
        return true;
    return screen.Parent() != nullptr && screen.Parent()->Name() == "SafeArea" &&
           screen.Name() != "HomeScreen" && screen.Name() != "GamePlay";
}

std::vector<UiAudit::Visit> UiAudit::Visits() {
    using H = Engine::Harness;
    using C = UIController;
    using Store = Engine::PreferenceStore;
    std::vector<Visit> v;
    // A visit that must end on the object at `shows` (a path under Canvas/), so that a change
    // of the game that stops it from getting there is a problem, not a silent look at the
    // wrong screen.
    auto add = [&v](std::string name, std::string shows, std::function<void(H&, C&)> go,
                    std::function<void(Store&)> prepare = {}) {
        Visit visit;
        visit.name = std::move(name);
        visit.shows = "Canvas/" + shows;
        visit.go = std::move(go);
        visit.prepare = std::move(prepare);
        v.push_back(std::move(visit));
    };
    const std::string safe = "SafeArea/";

    add("HomeScreen", safe + "HomeScreen", [](H&, C&) {});
    add("HomeScreen-SavedGames", safe + "HomeScreen/ClassicMode/Progress", [](H& h, C& c) {
        // Each mode's stored game shows its progress on the mode's button (the day's
        // challenge's on its own).
        std::vector<GameMode> modes = {GameMode::Classic, GameMode::Timed, GameMode::Blast};
        if (ChallengeSettings().enabled)
            modes.push_back(GameMode::Daily);
        for (GameMode mode : modes) {
            Play(h, c, mode);
            DropAnywhere(h);
            h.Advance(1.5);
            Press(h, kGame + "PauseButton");
            Press(h, "Canvas/SafeArea/PauseGame/Panel/Home");
            h.Advance(0.5);
        }
    });
    add(
        "DailyRewardScreen", safe + "DailyRewardScreen", [](H& h, C&) { h.Advance(1.0); },
        [](Store& s) { FirstStart(s); });
    // Each day of the streak, the last one and a streak past it.
    for (int day = 2; day <= 8; ++day) {
        add(
            "DailyRewardScreen-Day" + std::to_string(day), safe + "DailyRewardScreen",
            [](H& h, C&) { h.Advance(1.0); }, [day](Store& s) { RewardDue(s, day); });
    }
    add(
        "DailyRewardScreen-Collected", safe + "DailyRewardScreen/Panel/Day3/Face/Checkmark",
        [](H& h, C&) {
            h.Advance(1.0);
            Press(h, "Canvas/SafeArea/DailyRewardScreen/Panel/Continue");
            h.Advance(0.2);
        },
        [](Store& s) { RewardDue(s, 3); });
    // A "Play" that starts at once leaves the mode selection unreached.
    if (!FlowSettings().playStartsAtOnce)
        add("SelectMode", safe + "SelectMode", [](H& h, C&) { Press(h, kHome + "PlayButton"); });
    add("Settings", safe + "Settings",
        [](H& h, C&) { Press(h, kHome + "OptionPanel/SettingsButton"); });
    add("SettingsSwitchedOff", safe + "Settings", [](H& h, C&) {
        Press(h, kHome + "OptionPanel/SettingsButton");
        for (const char* row : {"Sound", "Music", "Vibration", "Notification"})
            Press(h, "Canvas/SafeArea/Settings/Panel/" + std::string(row) + "/Switch");
    });
    add("SelectLangauge", safe + "SelectLangauge",
        [](H& h, C&) { Press(h, kHome + "OptionPanel/LanguageButton"); });
    add("SelectTheme", safe + "SelectTheme",
        [](H& h, C&) { Press(h, kHome + "OptionPanel/ThemeButton"); });
    add(
        "SelectTheme-AllBought", safe + "SelectTheme",
        [](H& h, C&) { Press(h, kHome + "OptionPanel/ThemeButton"); },
        [](Store& s) {
            for (const ThemeConfig& t : UIThemeSettings::Load().allThemeConfigs)
                s.SetInt(ThemeManager::UnlockKey(t.themeName), 1);
        });
    add("Shop", safe + "Shop", [](H& h, C&) { Press(h, kHome + "OptionPanel/ShopButton"); });
    add("ReviewAppScreen", safe + "ReviewAppScreen",
        [](H& h, C&) { Press(h, kHome + "OptionPanel/RateButton"); });
    add("ReviewAppScreen-Rated", safe + "ReviewAppScreen", [](H& h, C&) {
        Press(h, kHome + "OptionPanel/RateButton");
        if (Engine::SceneObject* stars = h.Find("Canvas/SafeArea/ReviewAppScreen/Panel/Stars")) {
            if (auto* s = stars->GetComponent<SelectRatingStars>())
                s->SelectStar(5);
        }
        h.Advance(kSettleSeconds);
    });
    add("LeaderboardScreen-Empty", safe + "LeaderboardScreen/Panel/Table/Empty",
        [](H& h, C&) { Press(h, kHome + "OptionPanel/RankButton"); });
    add("LeaderboardScreen", safe + "LeaderboardScreen/Panel/Table/Row0", [](H& h, C&) {
        // A full table of long scores in the total board, the widest numbers it shows.
        if (Engine::GameCenter* center = Engine::GetGameCenter()) {
            for (int i = 0; i < 12; ++i)
                center->Submit(1987654321 - i * 7654321,
                               LeaderboardManager::QuadrixTimeModeTotalScore);
        }
        Press(h, kHome + "OptionPanel/RankButton");
        Press(h, "Canvas/SafeArea/LeaderboardScreen/Panel/Mode1");
        Press(h, "Canvas/SafeArea/LeaderboardScreen/Panel/Total");
    });
    if (ChallengeSettings().enabled) {
        const std::string calendar = safe + "DailyChallengeScreen/Panel/";
        add("DailyChallengeScreen", calendar + "Play",
            [](H& h, C&) { Press(h, kHome + "DailyChallenge"); });
        add(
            "DailyChallengeScreen-Played", calendar + "Status",
            [](H& h, C&) { Press(h, kHome + "DailyChallenge"); },
            [](Store&) { ChallengesPlayed(true); });
        add(
            "DailyChallengeScreen-LastMonth", calendar + "Days/Day20/Score",
            [](H& h, C&) {
                Press(h, kHome + "DailyChallenge");
                Press(h, "Canvas/SafeArea/DailyChallengeScreen/Panel/PreviousMonth");
            },
            [](Store&) { ChallengesPlayed(false); });
        add(
            "DailyChallengeScreen-ClockBack", calendar + "Status",
            [](H& h, C&) { Press(h, kHome + "DailyChallenge"); },
            [](Store& s) {
                s.SetInt(DailyChallenge::kLastDayKey,
                         DailyChallenge::AddDays(DailyChallenge::Today(), 3));
            });
        add("GameOver-Daily", safe + "GameOver/Panel/BtnShare", [](H& h, C&) {
            Press(h, kHome + "DailyChallenge");
            Press(h, "Canvas/SafeArea/DailyChallengeScreen/Panel/Play");
            h.Advance(1.0);
            GamePlayUI* ui = GamePlayUI::Instance();
            ui->scoreManager->Score = 23456;
            ui->TryRescueGame(GameOverReason::GRID_FILLED);
            h.Advance(2.0);
            Press(h, "Canvas/SafeArea/RescueGame/Panel/BtnClose");
            h.Advance(1.5);
        });
        add("PauseGame-Daily", safe + "PauseGame/Panel/Home", [](H& h, C& c) {
            Play(h, c, GameMode::Daily);
            Press(h, kGame + "PauseButton");
        });
        add("LeaderboardScreen-Daily", safe + "LeaderboardScreen/Panel/Table/Row0", [](H& h, C&) {
            if (Engine::GameCenter* center = Engine::GetGameCenter()) {
                for (int i = 0; i < 12; ++i)
                    center->Submit(87654321 - i * 654321,
                                   LeaderboardManager::QuadrixDailyChallengeBestScore);
            }
            Press(h, kHome + "DailyChallenge");
            Press(h, "Canvas/SafeArea/DailyChallengeScreen/Panel/Leaderboard");
        });
    }
    if (ShowStatistics()) {
        add("StatisticsScreen-Empty", safe + "StatisticsScreen/Panel/Games/Value",
            [](H& h, C&) { Press(h, kHome + "OptionPanel/StatisticsButton"); });
        for (int tab = 0; tab < 5; ++tab) {
            add("StatisticsScreen-Mode" + std::to_string(tab),
                safe + "StatisticsScreen/Panel/Mode" + std::to_string(tab) + "/Selected",
                [tab](H& h, C&) {
                    LongStatistics();
                    Press(h, kHome + "OptionPanel/StatisticsButton");
                    Press(h, "Canvas/SafeArea/StatisticsScreen/Panel/Mode" + std::to_string(tab));
                });
        }
    }
    add("LogOverlay", "LogOverlay", [](H& h, C&) {
        // As "showLogOnUI true" in the configuration file leaves it (the next scene built
        // reads the file again), with more lines than the window holds.
        Support::LoggerHelper::SetShowLogLocal(true);
        // Mirrored without an echo, so the audit's own output stays clean.
        using Support::LogLevel;
        for (int i = 0; i < 24; ++i) {
            Support::LoggerHelper::Log(
                " [INFO]: LogOverlay: line " + std::to_string(i) +
                    " as long as the ones the game writes when an asset is late",
                LogLevel::INFO, false);
            if (i % 5 == 0)
                Support::LoggerHelper::Log(" [ERROR]: LogOverlay: 资源加载失败 /res/ui/home.bundle",
                                           LogLevel::ERROR, false);
        }
        h.Advance(kSettleSeconds);
    });
    add("QuitGame", safe + "CommonMessageScreen", [](H&, C& c) { c.QuitGamePopup(); });
    add("ConsentSetting", safe + "ConsentSetting", [](H&, C& c) { c.ShowConsentDialogue(); });
    add("ConsentFromSettings", safe + "ConsentSetting", [](H& h, C&) {
        Press(h, kHome + "OptionPanel/SettingsButton");
        Press(h, "Canvas/SafeArea/Settings/Panel/DataSettings");
    });
    add("AdvanceFromHome", safe + "ToolUseQuery",
        [](H& h, C&) { Press(h, kHome + "AdvanceMode"); });

    add(
        "Tutorial-Column", safe + "TutorialScreen/ShapeDragHand",
        [](H& h, C& c) { Play(h, c, GameMode::Classic); }, [](Store& s) { NewPlayer(s); });
    add(
        "Tutorial-ColumnPlaced", safe + "TutorialScreen/StepTexts/txtTutorialText2",
        [](H& h, C& c) {
            // Seen between the drop and the clearing of the column it fills (the settling
            // time after the visit is all the wait).
            Play(h, c, GameMode::Classic);
            TutorialDrop(h);
        },
        [](Store& s) { NewPlayer(s); });
    add(
        "Tutorial-Row", safe + "TutorialScreen/Board/BoardHighlight",
        [](H& h, C& c) {
            Play(h, c, GameMode::Classic);
            Tutorial::GamePlayUI::Instance()->TutorialStepCompleted();
            h.Advance(1.0);
        },
        [](Store& s) { NewPlayer(s); });
    add(
        "Tutorial-Done", safe + "TutorialScreen/TutorialCompletePopup",
        [](H& h, C& c) {
            Play(h, c, GameMode::Classic);
            Tutorial::GamePlayUI::Instance()->TutorialStepCompleted();
            Tutorial::GamePlayUI::Instance()->TutorialStepCompleted();
            h.Advance(1.0);
        },
        [](Store& s) { NewPlayer(s); });

    const std::pair<const char*, GameMode> modes[] = {
        {"Classic", GameMode::Classic}, {"Timed", GameMode::Timed}, {"Advance", GameMode::Advance}};
    for (const auto& [name, mode] : modes) {
        add(std::string("GamePlay-") + name, safe + "GamePlay",
            [mode = mode](H& h, C& c) { Play(h, c, mode); });
    }
    add("GamePlay-Blast", safe + "GamePlay/TipView", [](H& h, C& c) {
        Play(h, c, GameMode::Blast);
        GamePlay::Instance()->PlaceBombAtRandomPlace();
        c.ShowBombPlaceTip();
    });
    add("GamePlay-BlastBombs", safe + "GamePlay", [](H& h, C& c) {
        // Several bombs, one of them about to go off.
        Play(h, c, GameMode::Blast);
        for (int i = 0; i < 4; ++i)
            GamePlay::Instance()->PlaceBombAtRandomPlace();
        h.Advance(0.5);
        if (Engine::SceneObject* board = h.Find(kGame + "Board/BlockRoot")) {
            for (Bomb* bomb : board->GetComponentsInChildren<Bomb>()) {
                bomb->SetCounter(2);
                break;
            }
        }
        h.Advance(kSettleSeconds);
    });
    add("GamePlay-TimedTip2", safe + "GamePlay/TipView", [](H& h, C& c) {
        Play(h, c, GameMode::Timed);
        h.Advance(5.0);
    });
    add(
        "GamePlay-TimedWarning", safe + "GamePlay/TimeModeProgresssBar",
        [](H& h, C& c) {
            Play(h, c, GameMode::Timed);
            if (auto* bar = GamePlayUI::Instance()->timeModeProgresssBar.Get()) {
                if (auto* countdown = bar->GetComponent<TimeModeProgresssBar>()) {
                    countdown->remainingTime = 6.0f;
                    countdown->ShowRemainingSeconds(true);
                }
            }
            h.Advance(1.2);
        },
        [](Store& s) { s.SetInt(PreferenceKeys::kTimeTip, 1); });
    add("GamePlay-AdvanceRotated", safe + "GamePlay", [](H& h, C& c) {
        Play(h, c, GameMode::Advance);
        // A quick tap turns an Advance piece.
        for (int i = 0; i < 3; ++i) {
            if (const auto centre = GameDriver::TrayCentre(i)) {
                const Engine::Vector2 at = Engine::Camera::WorldToScreen(*centre);
                Engine::PointerInput::Press(at);
                h.Step(2);
                Engine::PointerInput::Release(at);
                h.Step(2);
            }
        }
        h.Advance(kSettleSeconds);
    });
    add("GamePlay-Points", safe + "GamePlay/Board/ScoreAnimator", [](H& h, C& c) {
        // The points of a two-line clear rising over the board.
        Play(h, c, GameMode::Classic);
        GamePlayUI* ui = GamePlayUI::Instance();
        ui->AddScore(2, 16, ui->gamePlay->GetTransform().Position());
        h.Advance(0.3);
    });
    add("GamePlay-DragGhost", safe + "GamePlay", [](H& h, C& c) {
        // A piece held a little off the cells it would take: its ghost shows beside it.
        Play(h, c, GameMode::Classic);
        const auto finger = GameDriver::Hold(1, 4, 3, {40, 40});
        h.Advance(0.2);
        if (finger)
            Engine::PointerInput::Move(*finger);
        h.Advance(kSettleSeconds);
    });
    // A streak of three single clears that passes the best: the callout over the board, the
    // streak's counter and the crown's moment, while they show.
    for (const auto& [name, target] :
         {std::pair<const char*, const char*>{"GamePlay-StreakCallout", "Board/Callout/txtCallout"},
          {"GamePlay-NewBest", "NewBest/txtNewBest"}}) {
        add(
            name, safe + "GamePlay/" + target,
            [](H& h, C& c) {
                Play(h, c, GameMode::Classic);
                ScoreManager* score = GamePlayUI::Instance()->scoreManager.Get();
                for (int i = 0; i < 3; ++i)
                    score->AddPlacementScore(1, 4, {0, -200, 0}, false);
                h.Advance(0.15);
            },
            [](Store& s) { s.SetInt(ProfileManager::BestScoreKey(GameMode::Classic), 300); });
    }
    add(
        "GamePlay-BigScore", safe + "GamePlay",
        [](H& h, C& c) {
            // Seven-digit scores, once the gifts they earned have opened.
            Play(h, c, GameMode::Classic);
            GamePlayUI* ui = GamePlayUI::Instance();
            ui->scoreManager->Score = 9876000;
            ui->AddScore(3, 30, ui->gamePlay->GetTransform().Position());
            h.Advance(4.0);
        },
        [](Store& s) { s.SetInt(ProfileManager::BestScoreKey(GameMode::Classic), 9999999); });

    for (const auto& [name, mode] : {std::pair<const char*, GameMode>{"Classic", GameMode::Classic},
                                     {"Timed", GameMode::Timed},
                                     {"Blast", GameMode::Blast},
                                     {"Advance", GameMode::Advance}}) {
        add(std::string("PauseGame-") + name, safe + "PauseGame", [mode = mode](H& h, C& c) {
            Play(h, c, mode);
            Press(h, kGame + "PauseButton");
        });
    }
    add("ToolUseQuery", safe + "ToolUseQuery", [](H& h, C& c) {
        Play(h, c, GameMode::Classic);
        Press(h, kGame + "RotateShapeButton");
    });
    add(
        "ToolUseQuery-ChangeShape", safe + "ToolUseQuery",
        [](H& h, C& c) {
            Play(h, c, GameMode::Classic);
            // The free changes first, then the dialog that sells more.
            for (int i = 0; i < 4; ++i)
                Press(h, kGame + "ChangeShapeButton");
        },
        [](Store& s) { s.SetInt(PreferenceKeys::kTimeTip, 1); });
    add("ToolUseQuery-AdvanceRestart", safe + "ToolUseQuery", [](H& h, C& c) {
        Play(h, c, GameMode::Advance);
        Press(h, kGame + "PauseButton");
        Press(h, "Canvas/SafeArea/PauseGame/Panel/Restart");
        if (FlowSettings().confirmRestart)
            Press(h, "Canvas/SafeArea/CommonMessageScreen/Panel/Negative");
    });
    if (Engine::Assets::LoadRecord<HintSettings>("HintSettings").hintTool) {
        add("ToolUseQuery-Hint", safe + "ToolUseQuery", [](H& h, C& c) {
            Play(h, c, GameMode::Classic);
            Press(h, kGame + "HintButton");
        });
        // The hint on a board with a few pieces on it: the ghost at its cells, the hand on
        // its way from the piece.
        add("GamePlay-Hint", safe + "GamePlay/Board/HintGhost/Ghost", [](H& h, C& c) {
            Play(h, c, GameMode::Classic);
            for (int i = 0; i < 2; ++i) {
                DropAnywhere(h);
                h.Advance(1.0);
            }
            Press(h, kGame + "HintButton");
            h.Advance(0.3);
            Press(h, "Canvas/SafeArea/ToolUseQuery/Panel/BtnUseWithGems");
            h.Advance(2.5);
        });
    }
    if (FlowSettings().confirmRestart)
        add("RestartConfirm", safe + "CommonMessageScreen", [](H& h, C& c) {
            Play(h, c, GameMode::Classic);
            Press(h, kGame + "PauseButton");
            Press(h, "Canvas/SafeArea/PauseGame/Panel/Restart");
        });
    add(
        "ToolUseQuery-NoGems", safe + "Shop",
        [](H& h, C& c) {
            Play(h, c, GameMode::Classic);
            Press(h, kGame + "RotateShapeButton");
            Press(h, "Canvas/SafeArea/ToolUseQuery/Panel/BtnUseWithGems");
        },
        [](Store& s) { s.SetInt(CurrencyManager::kBalanceKey, 0); });
    for (const auto& [name, reason, mode] :
         {std::tuple<const char*, GameOverReason, GameMode>{
              "GridFilled", GameOverReason::GRID_FILLED, GameMode::Classic},
          {"TimeOver", GameOverReason::TIME_OVER, GameMode::Timed},
          {"BombBlast", GameOverReason::BOMB_BLAST, GameMode::Blast}}) {
        add(std::string("InGameMessage-") + name, safe + "GamePlay/InGameMessage/messageView",
            [reason = reason, mode = mode](H& h, C& c) {
                Play(h, c, mode);
                GamePlayUI::Instance()->TryRescueGame(reason);
                h.Advance(0.2);
            });
    }
    add("RescueGame", safe + "RescueGame", [](H& h, C& c) {
        Play(h, c, GameMode::Timed);
        GamePlayUI::Instance()->TryRescueGame(GameOverReason::TIME_OVER);
        h.Advance(2.0);
    });
    add(
        "RescueGame-NoGems", safe + "RescueGame",
        [](H& h, C& c) {
            Play(h, c, GameMode::Blast);
            GamePlayUI::Instance()->TryRescueGame(GameOverReason::BOMB_BLAST);
            h.Advance(2.0);
        },
        [](Store& s) { s.SetInt(CurrencyManager::kBalanceKey, 0); });
    add("GameOver", safe + "GameOver/Panel/highScoreParticle/txtNewBest", [](H& h, C& c) {
        Play(h, c, GameMode::Classic);
        GamePlayUI* ui = GamePlayUI::Instance();
        // A score above the best so far: the new-best line shows too.
        ui->scoreManager->Score = 12345;
        ui->TryRescueGame(GameOverReason::GRID_FILLED);
        h.Advance(2.0);
        Press(h, "Canvas/SafeArea/RescueGame/Panel/BtnClose");
        h.Advance(1.5);
    });
    // The summary's look back at a game the tray sealed: on the shipped 8 x 8 board a tray
    // that only one order places, its bar put where it seals the game; on a board with one
    // free cell a row, a deal with no way out.
    if (Engine::Assets::LoadRecord<HintSettings>("HintSettings").showSealedMove) {
        add("GameOver-SealedMove", safe + "GameOver/Panel/SealedMove/SealedBoard", [](H& h, C& c) {
            Play(h, c, GameMode::Classic);
            if (GamePlay::Instance()->BoardSize() != 8)
                return;
            const std::vector<std::string> trap = {".##.####", "...#.##.", "#.#.##..", "##.#.##.",
                                                   ".####.##", ".####.##", "#######.", "###..#.#"};
            DealOnBoard(h, trap, {"Line3", "T4", "Corner3"});
            const auto dealt = Search::ReadBoard(*GamePlay::Instance());
            const auto tray = Search::ReadTray(*GamePlayUI::Instance());
            for (const Search::Move& m : Search::LegalMoves(dealt, {tray[0]})) {
                const auto after = Search::Place(dealt, tray[0].turns[0], m.row, m.column);
                if (!Search::FullTrayOrder(after->after, {tray[1], tray[2]})) {
                    PlayToTheSummary(h, 0, m.row, m.column);
                    break;
                }
            }
            // The better order, half way through.
            h.Advance(4.0);
        });
        add("GameOver-NoWayOut", safe + "GameOver/Panel/SealedMove/SealedBoard", [](H& h, C& c) {
            Play(h, c, GameMode::Classic);
            const int n = GamePlay::Instance()->BoardSize();
            std::vector<std::string> rows(static_cast<std::size_t>(n), std::string(n, '#'));
            for (int r = 0; r < n; ++r)
                rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(r)] = '.';
            DealOnBoard(h, rows, {"Dot", "Square3", "Square3"});
            PlayToTheSummary(h, 0, n / 2, n / 2);
        });
    }
    add(
        "GameOver-NoBest", safe + "GameOver",
        [](H& h, C& c) {
            Play(h, c, GameMode::Timed);
            GamePlayUI* ui = GamePlayUI::Instance();
            ui->scoreManager->Score = 4321;
            ui->TryRescueGame(GameOverReason::TIME_OVER);
            h.Advance(2.0);
            Press(h, "Canvas/SafeArea/RescueGame/Panel/BtnClose");
            h.Advance(1.5);
        },
        [](Store& s) {
            s.SetInt(ProfileManager::BestScoreKey(GameMode::Timed), 98765);
            s.SetInt(ProfileManager::TotalScoreKey(GameMode::Timed), 1234567);
        });

    // The advert card as the house network presents it, over the screen that asked for it.
    add("Advert-Rewarded", "Adverts/AdvertCard", [](H& h, C& c) {
        Play(h, c, GameMode::Classic);
        Present(h, Engine::AdPresentation::Format::RewardedVideo, "ForestTheme", 15.0f);
        h.Advance(1.0);
    });
    add("Advert-RewardedWatched", "Adverts/AdvertCard", [](H& h, C& c) {
        Play(h, c, GameMode::Classic);
        Present(h, Engine::AdPresentation::Format::RewardedVideo, "AdvanceMode", 2.0f);
        h.Advance(2.5);
    });
    add("Advert-Interstitial", "Adverts/AdvertCard", [](H& h, C&) {
        Present(h, Engine::AdPresentation::Format::Interstitial, "BlastMode", 5.0f);
        h.Advance(1.0);
    });
    add("Advert-Theme", "Adverts/AdvertCard", [](H& h, C&) {
        Present(h, Engine::AdPresentation::Format::Interstitial, "CandyTheme", 5.0f);
        h.Advance(4.0);
    });

    // The toasts, one per text the players can get.
    for (const auto& [name, key] :
         {std::pair<const char*, const char*>{"Loading", Language::isloadingAdvertisement},
          {"LoadFailed", Language::advertisementLoadFail},
          {"ShowFailed", Language::advertisementOpenFail},
          {"SignInFailed", Language::gameCenterOpenTips}}) {
        add(std::string("Toast-") + name, "FlowingTips", [key = key](H& h, C&) {
            FlowingTipsScript::Instance()->showTips(Language::getInstance()->GetToastText(key));
            h.Advance(0.1);
        });
    }
    return v;
}

namespace {

struct AuditSetup {
    std::vector<std::string> themes;
    std::vector<std::pair<std::string, std::string>> languages;  // code, name
};

// One visit in every theme and language: its problems go to `out`, its sheet to `sheets`.
int RunVisit(const UiAudit::Visit& visit, const AuditSetup& setup, Engine::UiAuditor& auditor,
             std::ostream& out, const std::optional<std::filesystem::path>& sheets,
             std::string& error) {
    const int tw = UiAudit::kWidth / kThumbScale;
    const int th = UiAudit::kHeight / kThumbScale;
    const auto& themes = setup.themes;
    const auto& languages = setup.languages;
    int problems = 0;
    Engine::PixelImage sheet(static_cast<int>(themes.size()) * (tw + kGap) + kGap,
                             static_cast<int>(languages.size()) * (th + kGap) + kGap);
    for (std::size_t ti = 0; ti < themes.size(); ++ti) {
        for (std::size_t li = 0; li < languages.size(); ++li) {
            Engine::Harness h;
            // The same draws in every theme and language of a visit, and in every run, so that
            // a row of the sheet shows one tray and two runs' sheets can be compared pixel for
            // pixel.
            Engine::Random::Seed(std::hash<std::string>{}(visit.name));
            Engine::Canvas::SetScreenSize({UiAudit::kWidth, UiAudit::kHeight});
            auto& store = Engine::Preferences();
            store.SetString(ThemeManager::kCurrentThemeKey, themes[ti]);
            store.SetInt(ThemeManager::UnlockKey(themes[ti]), 1);
            store.SetString(LocalizationManager::kCurrentLanguageKey, languages[li].first);
            store.SetInt(CurrencyManager::kBalanceKey, 240);
            ReturningPlayer::Seed(store, Engine::GetDevice().Now());
            if (visit.prepare)
                visit.prepare(store);
            BuildScene(h.GetScene());
            // The screens as they stand between adverts: an interstitial would cover the
            // end screens. The advert card is a screen of its own.
            AdManager::Instance()->GetAdSettings();
            AdManager::Instance()->adSettings->adsEnabled = false;
            UIController* c = UIController::Instance();
            h.Advance(kSettleSeconds);
            visit.go(h, *c);
            h.Advance(kSettleSeconds);
            const std::string where =
                visit.name + " / " + themes[ti] + " / " + languages[li].second;
            if (!visit.shows.empty()) {
                const Engine::SceneObject* target = h.Find(visit.shows);
                const Engine::Text* text =
                    target == nullptr ? nullptr : target->GetComponent<Engine::Text>();
                if (target == nullptr || !target->ActiveInHierarchy() ||
                    (text != nullptr && text->GetText().empty())) {
                    out << where << " / " << visit.shows << " / the visit does not get there\n";
                    ++problems;
                }
            }
            const auto found = auditor.Check(h.GetScene(), [](const Engine::SceneObject& o) {
                const Engine::SceneObject* screen = UiAudit::ScreenOf(o);
                return Engine::UiAuditor::Layer{screen, UiAudit::CoversBelow(*screen)};
            });
            for (const auto& p : found)
                out << where << " / " << p.path << " / " << p.what << "\n";
            problems += static_cast<int>(found.size());
            Thumb(auditor.Frame(), sheet, kGap + static_cast<int>(ti) * (tw + kGap),
                  kGap + static_cast<int>(li) * (th + kGap));
        }
    }
    if (sheets && !Engine::PngWriter::Write(*sheets / (visit.name + ".png"), sheet, &error))
        return -1;
    return problems;
}

}  // namespace

int UiAudit::Run(const std::vector<Visit>& visits, std::ostream& out,
                 const std::optional<std::filesystem::path>& sheets, std::string& error, int jobs) {
    AuditSetup setup;
    const UIThemeSettings themeSettings = UIThemeSettings::Load();
    for (const ThemeConfig& t : themeSettings.allThemeConfigs) {
        if (t.isEnabled && !t.themeName.empty())
            setup.themes.push_back(t.themeName);
    }
    const auto languageSettings =
        Engine::Assets::LoadRecord<LocalizationSettings>("LocalizationSettings");
    for (const LocalizedLanguage& l : languageSettings.localizedLanguages) {
        if (l.isLanguageEnabled)
            setup.languages.emplace_back(l.languageCode, l.languageName);
    }
    if (sheets) {
        std::error_code ec;
        std::filesystem::create_directories(*sheets, ec);
        if (ec) {
            error = "cannot create " + sheets->string() + ": " + ec.message();
            return -1;
        }
    }

    Engine::Canvas::SetScreenSize({kWidth, kHeight});
    Engine::UiAuditor auditor(kWidth, kHeight);
    if (!auditor.Open(error))
        return -1;
    // Every piece of the game's state is one per process, so the visits share out over
    // processes forked once the sprites are painted. A visit sends back its problem count on
    // the first line and its report after it; the reports are printed in visit order.
    const auto visit = [&](int index) {
        std::ostringstream text;
        std::string visitError;
        const int found = RunVisit(visits[static_cast<std::size_t>(index)], setup, auditor, text,
                                   sheets, visitError);
        if (found < 0)
            return Engine::ForkPool::Result{false, visitError};
        return Engine::ForkPool::Result{true, std::to_string(found) + "\n" + text.str()};
    };
    int problems = 0;
    std::size_t printed = 0;
    std::vector<std::optional<std::string>> reports(visits.size());
    const auto arrived = [&](int index, const Engine::ForkPool::Result& r) {
        if (!r.ok)
            return;
        const std::size_t nl = r.text.find('\n');
        problems += std::stoi(r.text.substr(0, nl));
        reports[static_cast<std::size_t>(index)] = r.text.substr(nl + 1);
        for (; printed < reports.size() && reports[printed]; ++printed)
            out << *reports[printed] << std::flush;
    };
    const Engine::ForkPool::Outcome run =
        Engine::ForkPool::Run(static_cast<int>(visits.size()), jobs, visit, arrived);
    if (!run.error.empty()) {
        error = run.error;
        return -1;
    }
    return problems;
}

int UiAudit::DefaultJobs() {
    // The cores this process may run on (a container's share, not the machine's), up to a
    // few: enough for a CI machine's two, not so many as to crowd a shared one.
    cpu_set_t set;
    CPU_ZERO(&set);
    int cores = 1;
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        cores = CPU_COUNT(&set);
    return std::clamp(cores, 1, 4);
}

int UiAudit::Main(const std::optional<std::filesystem::path>& sheets) {
    std::string error;
    // QUADRIX_AUDIT_ONLY=TEXT runs the visits whose names hold TEXT, for a look at one screen.
    std::vector<Visit> visits = Visits();
    if (const char* only = std::getenv("QUADRIX_AUDIT_ONLY"); only != nullptr && *only != '\0') {
        std::erase_if(visits,
                      [only](const Visit& v) { return v.name.find(only) == std::string::npos; });
        if (visits.empty()) {
            std::cerr << "quadrix: audit: no visit's name holds \"" << only << "\"\n";
            return 1;
        }
    }
    const int problems = Run(visits, std::cout, sheets, error, DefaultJobs());
    if (problems < 0) {
        std::cerr << "quadrix: audit: " << error << "\n";
        return 1;
    }
    if (problems == 0)
        std::cout << "audit: no problems\n";
    else
        std::cout << "audit: " << problems << " problems\n";
    return problems == 0 ? 0 : 1;
}

}  // namespace Tessera
