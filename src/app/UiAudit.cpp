#include "app/UiAudit.h"

#include <iostream>
#include <map>

#include "ads/AdManager.h"
#include "app/GameScene.h"
#include "board/GamePlay.h"
#include "localization/LocalizationManager.h"
#include "localization/LocalizationSettings.h"
#include "platform/Assets.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Device.h"
#include "platform/GameCenter.h"
#include "platform/Harness.h"
#include "platform/PreferenceStore.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/StoredDateTime.h"
#include "platform/sdl/PngWriter.h"
#include "platform/sdl/UiAuditor.h"
#include "profile/CurrencyManager.h"
#include "profile/LeaderboardManager.h"
#include "session/GamePlayUI.h"
#include "session/ScoreManager.h"
#include "support/LoggerHelper.h"
#include "theme/ThemeManager.h"
#include "theme/UIThemeSettings.h"
#include "types/GameMode.h"
#include "types/GameOverReason.h"
#include "ui/UIController.h"

namespace Tessera {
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

}  // namespace

const Engine::SceneObject* UiAudit::ScreenOf(const Engine::SceneObject& obj) {
    const Engine::SceneObject* o = &obj;
    while (o->Parent() != nullptr) {
        // The reason banner is a layer of its own over the board it ends.
        if (o->Name() == "InGameMessage")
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
    // reason banner covers the board it ends. The gem counter and the tips of the overlay
    // must find room beside what they show over; flying gems pass over everything.
    if (screen.Name() == "InGameMessage" || screen.Name() == "RuntimeEffects" ||
        screen.Name() == "LogOverlay")
        return true;
    return screen.Parent() != nullptr && screen.Parent()->Name() == "SafeArea" &&
           screen.Name() != "HomeScreen" && screen.Name() != "GamePlay";
}

std::vector<UiAudit::Visit> UiAudit::Visits() {
    using H = Engine::Harness;
    using C = UIController;
    std::vector<Visit> v;
    v.push_back({"HomeScreen", true, [](H&, C&) {}});
    v.push_back({"DailyRewardScreen", false, [](H& h, C&) { h.Advance(1.0); }});
    v.push_back({"SelectMode", true, [](H& h, C&) { Press(h, kHome + "PlayButton"); }});
    v.push_back(
        {"Settings", true, [](H& h, C&) { Press(h, kHome + "OptionPanel/SettingsButton"); }});
    v.push_back({"SettingsSwitchedOff", true, [](H& h, C&) {
                     Press(h, kHome + "OptionPanel/SettingsButton");
                     for (const char* row : {"Sound", "Music", "Vibration", "Notification"})
                         Press(h, "Canvas/SafeArea/Settings/Panel/" + std::string(row) + "/Switch");
                 }});
    v.push_back(
        {"SelectLangauge", true, [](H& h, C&) { Press(h, kHome + "OptionPanel/LanguageButton"); }});
    v.push_back(
        {"SelectTheme", true, [](H& h, C&) { Press(h, kHome + "OptionPanel/ThemeButton"); }});
    v.push_back({"Shop", true, [](H& h, C&) { Press(h, kHome + "OptionPanel/ShopButton"); }});
    v.push_back(
        {"ReviewAppScreen", true, [](H& h, C&) { Press(h, kHome + "OptionPanel/RateButton"); }});
    v.push_back({"QuitGame", true, [](H&, C& c) { c.QuitGamePopup(); }});
    v.push_back({"ConsentSetting", true, [](H&, C& c) { c.ShowConsentDialogue(); }});
    v.push_back({"AdvanceFromHome", true, [](H& h, C&) { Press(h, kHome + "AdvanceMode"); }});
    const std::pair<const char*, GameMode> modes[] = {{"GamePlay-Classic", GameMode::Classic},
                                                      {"GamePlay-Timed", GameMode::Timed},
                                                      {"GamePlay-Advance", GameMode::Advance}};
    for (const auto& [name, mode] : modes)
        v.push_back({name, true, [mode](H& h, C& c) { Play(h, c, mode); }});
    v.push_back({"GamePlay-Blast", true, [](H& h, C& c) {
                     Play(h, c, GameMode::Blast);
                     GamePlay::Instance()->PlaceBombAtRandomPlace();
                     c.ShowBombPlaceTip();
                 }});
    v.push_back({"PauseGame", true, [](H& h, C& c) {
                     Play(h, c, GameMode::Timed);
                     Press(h, kGame + "PauseButton");
                 }});
    v.push_back({"ToolUseQuery", true, [](H& h, C& c) {
                     Play(h, c, GameMode::Classic);
                     Press(h, kGame + "RotateShapeButton");
                 }});
    v.push_back({"InGameMessage", true, [](H& h, C& c) {
                     Play(h, c, GameMode::Blast);
                     GamePlayUI::Instance()->TryRescueGame(GameOverReason::BOMB_BLAST);
                     h.Advance(0.2);
                 }});
    v.push_back({"RescueGame", true, [](H& h, C& c) {
                     Play(h, c, GameMode::Timed);
                     GamePlayUI::Instance()->TryRescueGame(GameOverReason::TIME_OVER);
                     h.Advance(2.0);
                 }});
    v.push_back({"GameOver", true, [](H& h, C& c) {
                     Play(h, c, GameMode::Classic);
                     GamePlayUI* ui = GamePlayUI::Instance();
                     // A score above the best so far: the new-best line shows too.
                     ui->scoreManager->Score = 12345;
                     ui->TryRescueGame(GameOverReason::GRID_FILLED);
                     h.Advance(2.0);
                     Press(h, "Canvas/SafeArea/RescueGame/Panel/BtnClose");
                     h.Advance(1.5);
                 }});
    v.push_back({"LeaderboardScreen", true, [](H& h, C&) {
                     if (Engine::GameCenter* boards = Engine::GetGameCenter()) {
                         for (std::int64_t score : {125400, 98250, 7300})
                             boards->Submit(score, LeaderboardManager::QuadrixClassicModeBestScore);
                     }
                     Press(h, kHome + "OptionPanel/RankButton");
                 }});
    v.push_back({"LogOverlay", true, [](H& h, C&) {
                     // As "showLogOnUI true" in the configuration file leaves it, with more
                     // lines than the window holds.
                     Support::LoggerHelper::SetShowLogLocal(true);
                     // Mirrored without an echo, so the audit's own output stays clean.
                     using Support::LogLevel;
                     for (int i = 0; i < 24; ++i) {
                         Support::LoggerHelper::Log(
                             " [INFO]: LogOverlay: line " + std::to_string(i) +
                                 " as long as the ones the game writes when an asset is late",
                             LogLevel::INFO, false);
                         if (i % 5 == 0)
                             Support::LoggerHelper::Log(
                                 " [ERROR]: LogOverlay: 资源加载失败 /res/ui/home.bundle",
                                 LogLevel::ERROR, false);
                     }
                     h.Advance(kSettleSeconds);
                 }});
    return v;
}

int UiAudit::Run(const std::vector<Visit>& visits, std::ostream& out,
                 const std::optional<std::filesystem::path>& sheets, std::string& error) {
    const UIThemeSettings themeSettings = UIThemeSettings::Load();
    std::vector<std::string> themes;
    for (const ThemeConfig& t : themeSettings.allThemeConfigs) {
        if (t.isEnabled && !t.themeName.empty())
            themes.push_back(t.themeName);
    }
    const auto languageSettings =
        Engine::Assets::LoadRecord<LocalizationSettings>("LocalizationSettings");
    std::vector<std::pair<std::string, std::string>> languages;  // code, name
    for (const LocalizedLanguage& l : languageSettings.localizedLanguages) {
        if (l.isLanguageEnabled)
            languages.emplace_back(l.languageCode, l.languageName);
    }
    if (sheets) {
        std::error_code ec;
        std::filesystem::create_directories(*sheets, ec);
        if (ec) {
            error = "cannot create " + sheets->string() + ": " + ec.message();
            return -1;
        }
    }

    int problems = 0;
    Engine::Canvas::SetScreenSize({kWidth, kHeight});
    Engine::UiAuditor auditor(kWidth, kHeight);
    if (!auditor.Open(error))
        return -1;
    const int tw = kWidth / kThumbScale;
    const int th = kHeight / kThumbScale;
    for (const Visit& visit : visits) {
        Engine::PixelImage sheet(static_cast<int>(themes.size()) * (tw + kGap) + kGap,
                                 static_cast<int>(languages.size()) * (th + kGap) + kGap);
        for (std::size_t ti = 0; ti < themes.size(); ++ti) {
            for (std::size_t li = 0; li < languages.size(); ++li) {
                Engine::Harness h;
                Engine::Canvas::SetScreenSize({kWidth, kHeight});
                auto& store = Engine::Preferences();
                store.SetString(ThemeManager::kCurrentThemeKey, themes[ti]);
                store.SetInt(ThemeManager::UnlockKey(themes[ti]), 1);
                store.SetString(LocalizationManager::kCurrentLanguageKey, languages[li].first);
                store.SetInt("currentBalance", 240);
                if (visit.returningPlayer) {
                    store.SetInt("tutorialShown", 1);
                    store.SetInt("currentSessionCount", 100);
                    store.SetInt("lastRewardDay", 1);
                    store.SetString("lastRewardCollectionDate",
                                    Engine::StoredDateTime::ToText(Engine::GetDevice().Now()));
                }
                BuildScene(h.GetScene());
                // The screens as they stand between adverts: an interstitial would cover the
                // end screens. The advert card is a screen of its own.
                AdManager::Instance()->GetAdSettings();
                AdManager::Instance()->adSettings->adsEnabled = false;
                UIController* c = UIController::Instance();
                h.Advance(kSettleSeconds);
                visit.go(h, *c);
                h.Advance(kSettleSeconds);
                const auto found = auditor.Check(h.GetScene(), [](const Engine::SceneObject& o) {
                    const Engine::SceneObject* screen = ScreenOf(o);
                    return Engine::UiAuditor::Layer{screen, CoversBelow(*screen)};
                });
                for (const auto& p : found) {
                    out << visit.name << " / " << themes[ti] << " / " << languages[li].second
                        << " / " << p.path << " / " << p.what << "\n";
                }
                problems += static_cast<int>(found.size());
                Thumb(auditor.Frame(), sheet, kGap + static_cast<int>(ti) * (tw + kGap),
                      kGap + static_cast<int>(li) * (th + kGap));
            }
        }
        if (sheets) {
            std::string writeError;
            if (!Engine::PngWriter::Write(*sheets / (visit.name + ".png"), sheet, &writeError)) {
                error = writeError;
                return -1;
            }
        }
    }
    return problems;
}

int UiAudit::Main(const std::optional<std::filesystem::path>& sheets) {
    std::string error;
    const int problems = Run(Visits(), std::cout, sheets, error);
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
