#include "profile/ProfileManager.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "platform/Assets.h"
#include "platform/Device.h"
#include "platform/Formats.h"
#include "platform/Log.h"
#include "platform/Math.h"
#include "platform/PreferenceStore.h"
#include "profile/LeaderboardManager.h"
#include "shell/HapticFeedbackGenerator.h"

namespace Tessera {

namespace {
// Evaluated during static initialisation for the sake of the call, which names ProfileManager as
// the provider of PlayerSwitches; the bool only gives the call a place to run.
[[maybe_unused]] const bool kProvidesSwitches = Engine::Provide<PlayerSwitches, ProfileManager>();
}

namespace {

constexpr std::string_view kSoundKey = "isSoundEnabled";
constexpr std::string_view kMusicKey = "isMusicEnabled";
constexpr std::string_view kVibrationKey = "isVibrationEnabled";
constexpr std::string_view kNotificationKey = "isNotificationEnabled";

constexpr GameMode kAllModes[] = {GameMode::Tutorial, GameMode::Classic, GameMode::Timed,
                                  GameMode::Blast,    GameMode::Advance, GameMode::Daily};

std::string_view ModeName(GameMode mode) {
    return GameModeName(mode);
}

std::string StatKey(std::string_view stat, GameMode mode) {
    return std::string(stat) + "_" + std::string(ModeName(mode));
}

}  // namespace

std::string ProfileManager::BestScoreKey(GameMode mode) {
    return "bestScore_" + std::string(ModeName(mode));
}

std::string ProfileManager::TotalScoreKey(GameMode mode) {
    return "totalScore_" + std::string(ModeName(mode));
}

void ProfileManager::Initialise() {
    if (!appSettings) {
        try {
            appSettings = Engine::Assets::LoadRecord<AppSettings>("AppSettings");
        } catch (const std::exception& e) {
            // Every build ships the asset; without it the game still runs on the defaults.
            Engine::Log::Error(std::string("AppSettings could not be loaded, using defaults: ") +
                               e.what());
            appSettings = AppSettings{};
        }
        if (!appSettings->packageId.empty())
            Engine::GetDevice().SetPackageId(appSettings->packageId);
        if (appSettings->showReviewPopupOnLaunch && !appSettings->reviewPopupAppLaunchCount.empty())
            appLaunchReviewSessions = ParseSessionList(appSettings->reviewPopupAppLaunchCount);
        if (appSettings->showReviewPopupOnGameOver &&
            !appSettings->reviewPopupGameOverCount.empty())
            gameOverReviewSessions = ParseSessionList(appSettings->reviewPopupGameOverCount);
    }
    hasInitialised = true;
    initProfileStatus();
}

// This can be called before the settings exist, which is why appSettings is tested before its
// master switch is read.
void ProfileManager::initProfileStatus() {
    Engine::PreferenceStore& store = Engine::Preferences();
    isMusicEnabled = store.GetInt(kMusicKey, 0) == 0;
    isVibrationEnabled = store.GetInt(kVibrationKey, 0) == 0;
    isNotificationEnabled = store.GetInt(kNotificationKey, 0) == 0;
    isSoundEnabled = store.GetInt(kSoundKey, 0) == 0;

    if (!isSoundEnabled)
        OnSoundStatusChangedEvent.Raise(false);
    if (!isMusicEnabled)
        OnMusicStatusChangedEvent.Raise(false);
    if (!isVibrationEnabled)
        OnVibrationStatusChangedEvent.Raise(false);
    // The build's master switch wins without touching the player's stored choice.
    if (appSettings && !appSettings->enableVibrations)
        isVibrationEnabled = false;
    if (!isNotificationEnabled)
        OnNotificationStatusChangedEvent.Raise(false);
}

const AppSettings& ProfileManager::GetAppSettings() {
    if (!hasInitialised)
        Initialise();
    // The dereference relies on Initialise filling appSettings on both paths, from the asset or
    // with defaults.
    return *appSettings;
}

void ProfileManager::SetAppSettings(const AppSettings& settings) {
    if (!hasInitialised)
        Initialise();
    appSettings = settings;
}

const std::vector<int>& ProfileManager::AppLaunchReviewSessions() {
    if (!hasInitialised)
        Initialise();
    return appLaunchReviewSessions;
}

const std::vector<int>& ProfileManager::GameOverReviewSessions() {
    if (!hasInitialised)
        Initialise();
    return gameOverReviewSessions;
}

void ProfileManager::Toggle(bool& status, std::string_view key, Engine::Event<bool>& event) {
    const bool wasOn = status;
    status = !wasOn;
    // The stored flag means off, so the old state is what gets written: switching off something
    // that was on stores 1. Field and store are both updated before the event, so listeners that
    // query the profile see the new state.
    Engine::Preferences().SetInt(key, wasOn ? 1 : 0);
    event.Raise(status);
}

void ProfileManager::ToggleSoundStatus() {
    Toggle(isSoundEnabled, kSoundKey, OnSoundStatusChangedEvent);
}

void ProfileManager::ToggleMusicStatus() {
    Toggle(isMusicEnabled, kMusicKey, OnMusicStatusChangedEvent);
}

void ProfileManager::TogglVibrationStatus() {
    Toggle(isVibrationEnabled, kVibrationKey, OnVibrationStatusChangedEvent);
}

void ProfileManager::ToggleNotificationStatus() {
    Toggle(isNotificationEnabled, kNotificationKey, OnNotificationStatusChangedEvent);
}

int ProfileManager::GetBestScore(GameMode gameMode) const {
    return Engine::Preferences().GetInt(BestScoreKey(gameMode), 0);
}

void ProfileManager::SetBestScore(int score, GameMode gameMode) {
    // The store must be written before the sign-in is requested, since the upload reads the score
    // back from there.
    Engine::Preferences().SetInt(BestScoreKey(gameMode), score);
    LeaderboardManager::getInstance()->Authenticate(LeaderboarMode::UPLOAD_SCORE);
}

ProfileManager::ModeStats ProfileManager::GetModeStats(GameMode gameMode) const {
    Engine::PreferenceStore& store = Engine::Preferences();
    return {store.GetInt(StatKey("linesCleared", gameMode), 0),
            store.GetInt(StatKey("bestClear", gameMode), 0),
            store.GetInt(StatKey("longestStreak", gameMode), 0),
            store.GetInt(StatKey("gamesPlayed", gameMode), 0),
            store.GetInt(StatKey("scoreSum", gameMode), 0)};
}

void ProfileManager::RecordGameStats(GameMode gameMode, const ModeStats& game) {
    const ModeStats stored = GetModeStats(gameMode);
    Engine::PreferenceStore& store = Engine::Preferences();
    store.SetInt(StatKey("linesCleared", gameMode),
                 Engine::AddSaturated(stored.linesCleared, std::max(0, game.linesCleared)));
    store.SetInt(StatKey("bestClear", gameMode), std::max(stored.bestClear, game.bestClear));
    store.SetInt(StatKey("longestStreak", gameMode),
                 std::max(stored.longestStreak, game.longestStreak));
    store.SetInt(StatKey("gamesPlayed", gameMode),
                 Engine::AddSaturated(stored.gamesPlayed, std::max(0, game.gamesPlayed)));
    store.SetInt(StatKey("scoreSum", gameMode),
                 Engine::AddSaturated(stored.scoreSum, std::max(0, game.scoreSum)));
}

int ProfileManager::GetTotalScore(GameMode gameMode) const {
    return Engine::Preferences().GetInt(TotalScoreKey(gameMode), 0);
}

void ProfileManager::SetTotalScore(int score, GameMode gameMode) {
    // The value replaces the stored total; nothing is added here, so the caller passes the new
    // sum.
    Engine::Preferences().SetInt(TotalScoreKey(gameMode), score);
    LeaderboardManager::getInstance()->Authenticate(LeaderboarMode::UPLOAD_SCORE);
}

// "3, +7,x" gives 3 and 7 and a warning for x. Order and duplicates are kept.
std::vector<int> ProfileManager::ParseSessionList(std::string_view text) {
    std::vector<int> out;
    std::size_t start = 0;
    // With <= a trailing comma still yields a last, blank piece, which is warned about. When no
    // comma is left, comma becomes the text's size and start moves past it, which ends the loop.
    while (start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        std::string_view piece = Engine::TrimBlanks(text.substr(start, comma - start));
        std::string_view digits = piece;
        if (!digits.empty() && digits.front() == '+')
            digits.remove_prefix(1);  // from_chars takes '-' but not '+'
        int value = 0;
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        // The end check rejects "5a", which from_chars would otherwise read as 5, and ec catches
        // numbers too large for an int.
        if (!digits.empty() && ec == std::errc() && end == digits.data() + digits.size())
            out.push_back(value);
        else
            Engine::Log::Warning("Review moment \"" + std::string(piece) +
                                 "\" is not an integer; skipped");
        start = comma + 1;
    }
    return out;
}

nlohmann::ordered_json ProfileManager::DumpSwitches() const {
    return {{"sound", isSoundEnabled},
            {"music", isMusicEnabled},
            {"vibration", isVibrationEnabled},
            {"notification", isNotificationEnabled}};
}

nlohmann::ordered_json ProfileManager::DumpBestScores() const {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    // Tutorial is listed here too, though it has no leaderboard; a mode without a stored score
    // shows 0.
    for (GameMode mode : kAllModes)
        out[GameModeName(mode)] = GetBestScore(mode);
    return out;
}

nlohmann::ordered_json ProfileManager::DumpTotalScores() const {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (GameMode mode : kAllModes)
        out[GameModeName(mode)] = GetTotalScore(mode);
    return out;
}

nlohmann::ordered_json ProfileManager::DumpStatistics() const {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (GameMode mode : kAllModes) {
        const ModeStats s = GetModeStats(mode);
        out[GameModeName(mode)] = {{"gamesPlayed", s.gamesPlayed},
                                   {"scoreSum", s.scoreSum},
                                   {"linesCleared", s.linesCleared},
                                   {"bestClear", s.bestClear},
                                   {"longestStreak", s.longestStreak}};
    }
    return out;
}

void ProfileManager::OnEnabled() {
    HapticFeedbackGenerator::InitHapticFeedbackGenerator();
}

void ProfileManager::OnFirstUpdate() {
    // If a getter has already initialised the profile, this reads the switches a second time and
    // raises the events of those that are off again.
    Initialise();
}

}  // namespace Tessera
