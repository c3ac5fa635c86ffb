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
};

}  // namespace Tessera
