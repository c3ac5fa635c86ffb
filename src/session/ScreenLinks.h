#pragma once

#include <functional>
#include <string>

#include "platform/Math.h"

namespace Engine {
class SceneObject;
}

namespace Tessera {

/// The calls the end-of-game screens and the score-target bar make into the screen controller
/// (screens shown on the stack, the shop, the gem counter button, gem flights, the review
/// check, the way home) and into the advert facade. Kept in one place so each end-of-game
/// class reads as its behaviour, whatever shell is installed.
class ScreenLinks {
public:
    /// Shows a screen in front of its siblings (on the screen stack when asked).
    static void Activate(Engine::SceneObject* screen, bool addToStack);
    /// Hides a screen (with its close animation, when it has one).
    static void Deactivate(Engine::SceneObject* screen);
    /// Whether a full-screen advert covers the interface.
    static bool AdvertShowing();
    /// Opens the shop on top of what is showing.
    static void ShowShop();
    /// Leaves the game-over screen and the game for the home screen.
    static void OpenHomeScreenFromGameOver();
    /// Gems fly from a world position to the gem counter.
    static void PlayAddGemsAnimationAtPosition(Engine::Vector3 position, float delay);
    /// Gems fly from the gem counter to a world position.
    static void PlayDeductGemsAnimation(Engine::Vector3 position, float delay);
    /// Fades the gem counter button in.
    static void EnableCurrencyBalanceButton();
    /// Fades it out, unless another screen that deals in gems still shows.
    static void DisableCurrencyBalanceButton();
    /// Counts a finished game for the review prompt (the controller decides whether it opens).
    static void CheckForReviewAppPopupOnGameOver(int gameOverId);

    /// Whether a rewarded advert can be shown now; asks the advert facade.
    static bool IsRewardedAvailable();
    static bool CanRequestRewarded();
    static void ShowRewardedWithTag(const std::string& tag);
    /// Listens to the facade's reward and rewarded-loaded events for `owner` until detached.
    static void AttachRewardedEvents(const void* owner,
                                     std::function<void(const std::string&)> onRewarded,
                                     std::function<void()> onLoaded);
    static void DetachRewardedEvents(const void* owner);
    /// The advert settings' wish for an interstitial after a finished game.
    static bool ShowInterstitialOnGameOver();
    /// Whether the interstitial plays as the player leaves the summary rather than over it.
    static bool InterstitialOnLeavingSummary();
    /// Whether the advert settings give the `finishedGames`-th finished game an interstitial.
    static bool InterstitialDueAfterGame(int finishedGames);
    static bool IsInterstitialAvailable();
    static void ShowInterstitial();
};

}  // namespace Tessera
