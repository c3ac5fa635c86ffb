#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/Event.h"
#include "platform/Singleton.h"
#include "profile/AppSettings.h"
#include "shell/PlayerSwitches.h"
#include "types/GameMode.h"

namespace Tessera {

/// The player's profile: the four on/off preferences, best and total score per mode, the
/// review-prompt moments, and the one access point to AppSettings.
///
/// Preferences are stored as is-off flags ("isSoundEnabled" = 1 means sound is off; 0 or absent
/// means on). Score keys carry the mode's enumerator name ("bestScore_Classic").
class ProfileManager : public Engine::Singleton<ProfileManager>, public PlayerSwitches {
public:
    // Both bases name a single-instance accessor; the profile's own is the one.
    using Engine::Singleton<ProfileManager>::Instance;

    /// Loads the settings once (and the review lists from them), then re-reads the preferences.
    void Initialise();
    /// Re-reads the four preferences, raising the event of each one that is off.
    void initProfileStatus();
    /// The settings record, initialising first when needed.
    const AppSettings& GetAppSettings();
    /// Replaces the settings record after initialising (a test's or a tool's own values).
    void SetAppSettings(const AppSettings& settings);

    bool IsSoundEnabled() const override { return isSoundEnabled; }
    bool IsMusicEnabled() const override { return isMusicEnabled; }
    bool IsVibrationEnabled() const override { return isVibrationEnabled; }
    bool IsNotificationEnabled() const override { return isNotificationEnabled; }

    void ToggleSoundStatus();
    void ToggleMusicStatus();
    void TogglVibrationStatus();
    void ToggleNotificationStatus();

    int GetBestScore(GameMode gameMode) const;
    /// Stores the value as it is; the caller decides whether it is a new best.
    void SetBestScore(int score, GameMode gameMode);
    int GetTotalScore(GameMode gameMode) const;
    void SetTotalScore(int score, GameMode gameMode);

    /// A mode's play statistics for a statistics screen, each 0 until the first game records
    /// it: lines cleared over every game, the most lines of one placement, the longest streak,
    /// and the games and the sum of their scores since statistics were kept (the mean's own
    /// pair: the total score also holds games from before).
    struct ModeStats {
        int linesCleared = 0;
        int bestClear = 0;
        int longestStreak = 0;
        int gamesPlayed = 0;
        int scoreSum = 0;
    };
    ModeStats GetModeStats(GameMode gameMode) const;
    /// Adds a finished game's lines, games and score and keeps the larger best clear and streak.
    void RecordGameStats(GameMode gameMode, const ModeStats& game);

    /// The review moments, initialising first when needed (they come from the settings).
    const std::vector<int>& AppLaunchReviewSessions();
    const std::vector<int>& GameOverReviewSessions();
    bool HasInitialised() const { return hasInitialised; }

    /// Splits a comma-separated list of decimal integers (blanks around a piece and a leading
    /// sign allowed). A piece that is not an integer is skipped with a warning.
    static std::vector<int> ParseSessionList(std::string_view text);
    /// The preference keys of a mode's best and total scores.
    static std::string BestScoreKey(GameMode mode);
    static std::string TotalScoreKey(GameMode mode);

    // Members of the state dump.
    /// {"sound", "music", "vibration", "notification"} as the game currently applies them.
    nlohmann::ordered_json DumpSwitches() const;
    /// One member per game mode, keyed by the mode's name.
    nlohmann::ordered_json DumpBestScores() const;
    nlohmann::ordered_json DumpTotalScores() const;
    /// One member per game mode: its ModeStats as {"gamesPlayed", "scoreSum", "linesCleared",
    /// "bestClear", "longestStreak"}.
    nlohmann::ordered_json DumpStatistics() const;

protected:
    void OnEnabled() override;
    void OnFirstUpdate() override;

private:
    void Toggle(bool& status, std::string_view key, Engine::Event<bool>& event);

    std::optional<AppSettings> appSettings;
    bool isSoundEnabled = true;
    bool isMusicEnabled = true;
    bool isVibrationEnabled = true;
    bool isNotificationEnabled = true;
    std::vector<int> appLaunchReviewSessions;
    std::vector<int> gameOverReviewSessions;
    bool hasInitialised = false;
};

}  // namespace Tessera
