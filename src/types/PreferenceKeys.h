#pragma once

namespace Tessera {

/// Preference keys read or written in more than one place, one constant each (a key owned by
/// one class is a constant of that class).
struct PreferenceKeys {
    /// Set once the scripted first game has been played (or left at its end).
    static constexpr const char* kTutorialShown = "tutorialShown";
    /// Set once the Timed mode's two tips have shown.
    static constexpr const char* kTimeTip = "timeTip";
    /// Set once the player has rated the game (or was sent to rate it).
    static constexpr const char* kAppRated = "AppRated";
    /// Set when the consent screen is built; the settings screen then offers the data settings.
    static constexpr const char* kConsentRequired = "ConsentRequired";
    /// The number of sessions counted so far.
    static constexpr const char* kCurrentSessionCount = "currentSessionCount";
    /// The number of games finished so far.
    static constexpr const char* kGameOverId = "gameOverId";
    /// The mode of the last game started (an int of GameMode), for a "Play" that starts at once.
    static constexpr const char* kLastGameMode = "lastGameMode";
};

}  // namespace Tessera
