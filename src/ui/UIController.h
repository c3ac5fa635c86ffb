#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Canvas.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Singleton.h"
#include "shell/Screens.h"
#include "types/GameMode.h"
#include "ui/TipPlacements.h"

namespace Tessera {

/// The one screen controller. Every screen lives in the UI canvas and is shown or hidden, never
/// created. Two lists of screen names are kept: the screen stack (what is open, oldest first)
/// and the popup queue (unrequested popups waiting their turn, head first). The back key acts
/// on the top of the stack only.
class UIController : public Engine::Singleton<UIController>, public Screens {
public:
    // Both bases name a single-instance accessor; the controller's own is the one.
    using Engine::Singleton<UIController>::Instance;
    using Engine::Singleton<UIController>::InstanceIfExists;

    /// How long an animated screen takes to close.
    static constexpr double kCloseSeconds = 0.3;
    static constexpr const char* kDailyChallengeScreen = "DailyChallengeScreen";
    static constexpr const char* kStatisticsScreen = "StatisticsScreen";

    GameMode cachedSelectedMode = GameMode::Classic;
    /// Set by the scene builder from its asset; the defaults are the shipped places.
    TipPlacements tipPlacements;
    /// The day's challenge calendar and the statistics, opened from home.
    ObjectRef dailyChallengeScreen;
    ObjectRef statisticsScreen;

    // Stack and popups.
    void Push(const std::string& screenName) override;
    std::string Peek() const;
    void Pop(const std::string& screenName);
    void ShowDailogFromStack();
    /// Appends a name to the popup queue (repeats allowed) and shows its head if it can.
    void QueuePopup(std::string screenName);
    /// Drops every waiting popup; a popup already showing stays up.
    void ClearPopupQueue() { orderedPopupStack.clear(); }
    void ShowReviewPopup();
    void ShowConsentDialogue() override;
    void ShowDailyRewardsPopup() override;
    bool IsGamePlay() const;

    // Navigation.
    /// Starts a game in the mode (the tutorial first while it has not been shown).
    void LoadGamePlay(GameMode gameMode);
    void OpenHomeScreenFromGameOver() override;
    void OpenHomeScreenFromPauseGame();
    void ProcessBackButton(const std::string& currentScreen);
    void QuitGamePopup();
    void QuitGame();
    void QuitGameAfterDelay();

    // Shared services.
    void ShowMessage(const std::string& title, const std::string& message);
    /// Opens a web page in the browser; by the flow settings, a message says so when the page
    /// has no address or the browser does not take it.
    void OpenPage(const std::string& url);
    void ShowTipAtPosition(Engine::Vector2 tipPosition, Engine::Vector2 anchor,
                           const std::string& tipText);
    void ShowTipAtPosition(Engine::Vector2 tipPosition, Engine::Vector2 anchor,
                           const std::string& tipText, float duration);
    void ShowTipWithTextIdAtPosition(Engine::Vector2 tipPosition, Engine::Vector2 anchor,
                                     std::string_view textId);
    void ShowTipWithTextIdAtPosition(Engine::Vector2 tipPosition, Engine::Vector2 anchor,
                                     std::string_view textId, float duration);
    void ShowTimeModeTip() override;
    void ShowTimeModeTip2();
    void ShowBombPlaceTip() override;
    void EnableCurrencyBalanceButton() override;
    void DisableCurrencyBalanceButton() override;
    void DisableCurrencyBalanceButtonAfter(double seconds) override;
    /// Gems fly from a world position to the gem icon of the counter button.
    void PlayAddGemsAnimationAtPosition(Engine::Vector3 position, float delay) override;
    /// Gems fly from the gem icon to a world position.
    void PlayDeductGemsAnimation(Engine::Vector3 position, float delay) override;

    // Review prompts.
    void CheckForReviewAppPopupOnLauch(int currentSessionCount);
    void CheckForReviewAppPopupOnGameOver(int currentGameOver) override;
    bool AdvertShowing() const override;

    /// The close of an animated screen (used by UIExtentions): plays "Close", then hides the
    /// screen and pops its name after kCloseSeconds.
    void CloseScreen(Engine::SceneObject* target) override;
    /// Drops a running close of the screen (it is being shown again).
    void CancelPendingClose(Engine::SceneObject* target) override;
    bool IsClosing(const Engine::SceneObject* target) const;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFirstUpdate() override;
    // The back key is input, which wakes the loop by itself.
    double UpdateDue() const override { return kNeverDue; }
    void OnUpdate(float dt) override;

private:
    /// What the back key does when a screen is on top of the stack.
    struct BackKeyRow {
        const char* screen;
        std::function<void(UIController&)> action;
        /// Only with the flow setting `backKeyPausesAndCloses`.
        bool playerFlow;
    };
    static const std::vector<BackKeyRow>& BackKeyTable();

    struct PendingClose {
        ObjectRef target;
        Engine::RoutineHandle routine;
    };
    Engine::Routine DisableWindow(ObjectRef target);
    Engine::Routine BackToHome(ObjectRef closing);
    void HideAndPop(Engine::SceneObject* target);
    Engine::SceneObject* PopupScreen(std::string_view name) const;
    static bool Showing(const ObjectRef& screen);
    void CheckForReview(bool enabled, const std::vector<int>& moments, int n);
    void ShowTip(const TipPlacement& place, std::string_view textId);
    /// With the flow setting gemBalanceAlwaysShown, the counter shows except over the tutorial
    /// (gift and reward gems fly to a counter that is there).
    void KeepBalanceShown();
    void ShowTopCloseButtonOnly();
    Engine::Vector3 GemsIconPosition() const;

    std::vector<PendingClose> pendingCloses;
    /// The session in which a daily reward was last asked for (the review prompt then waits).
    int dailyRewardSession_ = 0;
    std::optional<bool> balanceShown_;
};

}  // namespace Tessera
