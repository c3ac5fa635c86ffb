#pragma once

namespace Tessera {

/// How the screens between the games treat the player (the app settings' "playerFlowSettings").
/// Each switch left false keeps the older flow; the shipped settings switch them on.
struct PlayerFlowSettings {
    /// "Play" starts the stored game, else the last mode played, else Classic, instead of
    /// opening the mode selection.
    bool playStartsAtOnce = false;
    /// A launch shows at most one popup over home: the review prompt waits when a daily reward
    /// came in the same launch.
    bool onePopupPerLaunch = false;
    /// The review prompt never comes before the player's first finished game.
    bool reviewAfterFirstFinishedGame = false;
    /// The back key pauses a running game and closes the theme list and the daily reward.
    bool backKeyPausesAndCloses = false;
    /// Restart from the pause screen asks "Restart this game?" first.
    bool confirmRestart = false;
    /// The gem balance stays on screen over home and during play.
    bool gemBalanceAlwaysShown = false;
    /// Home shows the game's name and each mode's best score; a stored game reads as
    /// "Continue · 260" on its mode button.
    bool homeSaysWhereYouAre = false;
    /// A tool button shows what a tap costs beside the purchases left; a mode with an entry
    /// price shows it on its home button.
    bool showPrices = false;
    /// A web page that cannot open (no address, or the browser refuses) says so in a message.
    bool tellWhenPageFails = false;

    template <class V>
    void Visit(V& v) {
        v("playStartsAtOnce", playStartsAtOnce);
        v("onePopupPerLaunch", onePopupPerLaunch);
        v("reviewAfterFirstFinishedGame", reviewAfterFirstFinishedGame);
        v("backKeyPausesAndCloses", backKeyPausesAndCloses);
        v("confirmRestart", confirmRestart);
        v("gemBalanceAlwaysShown", gemBalanceAlwaysShown);
        v("homeSaysWhereYouAre", homeSaysWhereYouAre);
        v("showPrices", showPrices);
        v("tellWhenPageFails", tellWhenPageFails);
    }
};

}  // namespace Tessera
