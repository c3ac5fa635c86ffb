#pragma once

#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/Provided.h"
#include "platform/Ref.h"

namespace Engine {
class Canvas;
class SceneObject;
}  // namespace Engine

namespace Tessera {

/// The screen controller as the layers below the screens see it: the screens it shows, its
/// stack and popup queue, and the few services the game asks of it. The screen controller
/// (`UIController`) is the one implementation.
///
/// Screens are addressed by the names of their scene objects; the back-key table and the popup
/// queue compare these exact texts.
class Screens {
public:
    static constexpr const char* kHomeScreen = "HomeScreen";
    static constexpr const char* kGamePlay = "GamePlay";
    static constexpr const char* kShop = "Shop";
    static constexpr const char* kSettings = "Settings";
    static constexpr const char* kConsentSetting = "ConsentSetting";
    static constexpr const char* kReviewAppScreen = "ReviewAppScreen";
    static constexpr const char* kSelectMode = "SelectMode";
    static constexpr const char* kPauseGame = "PauseGame";
    static constexpr const char* kRescueGame = "RescueGame";
    static constexpr const char* kCommonMessageScreen = "CommonMessageScreen";
    static constexpr const char* kDailyRewardScreen = "DailyRewardScreen";
    static constexpr const char* kSelectLangauge = "SelectLangauge";
    static constexpr const char* kLeaderboardScreen = "LeaderboardScreen";
    static constexpr const char* kSelectTheme = "SelectTheme";

    using ObjectRef = Engine::Ref<Engine::SceneObject>;

    /// The screen controller, found or created.
    static Screens* Instance() { return Engine::Provided<Screens>::Instance(); }
    static Screens* InstanceIfExists() { return Engine::Provided<Screens>::InstanceIfExists(); }

    virtual ~Screens() = default;

    /// Open screens, oldest first; the last entry is the top. Changed only by the controller.
    const std::vector<std::string>& ScreenStack() const { return screenStack; }
    /// Unrequested popups waiting their turn, head first (first in, first out).
    const std::vector<std::string>& PopupQueue() const { return orderedPopupStack; }

    // Set by the scene builder.
    Engine::Ref<Engine::Canvas> UICanvas;
    ObjectRef homeScreen;
    ObjectRef gameScreen;
    ObjectRef gameScreen_Tutorial;
    ObjectRef shopScreen;
    ObjectRef settingScreen;
    ObjectRef consentScreen;
    ObjectRef reviewScreen;
    ObjectRef selectModeScreen;
    ObjectRef pauseGameScreen;
    ObjectRef rescueGameScreen;
    ObjectRef selectThemeScreen;
    ObjectRef commonMessageScreen;
    ObjectRef dailyRewardScreen;
    ObjectRef gameOverScreen;
    ObjectRef lanagueSelectionScreen;
    /// The local game centre's board screen (the desktop's; none where a platform has its own).
    ObjectRef leaderboardScreen;
    ObjectRef currencyBalanceButton;
    ObjectRef tipView;
    ObjectRef toolUseQuery;
    ObjectRef ShopButtonGemsIcon;
    ObjectRef RuntimeEffectSpawnParent;

    virtual void Push(const std::string& screenName) = 0;
    /// The close of an animated screen: plays "Close", then hides the screen and pops its name.
    virtual void CloseScreen(Engine::SceneObject* target) = 0;
    /// Drops a running close of the screen (it is being shown again).
    virtual void CancelPendingClose(Engine::SceneObject* target) = 0;

    virtual void ShowConsentDialogue() = 0;
    virtual void ShowDailyRewardsPopup() = 0;
    virtual void OpenHomeScreenFromGameOver() = 0;
    virtual void ShowTimeModeTip() = 0;
    virtual void ShowBombPlaceTip() = 0;
    virtual void EnableCurrencyBalanceButton() = 0;
    virtual void DisableCurrencyBalanceButton() = 0;
    /// The delayed call "DisableCurrencyBalanceButton" of the controller.
    virtual void DisableCurrencyBalanceButtonAfter(double seconds) = 0;
    /// Gems fly from a world position to the gem icon of the counter button.
    virtual void PlayAddGemsAnimationAtPosition(Engine::Vector3 position, float delay) = 0;
    /// Gems fly from the gem icon to a world position.
    virtual void PlayDeductGemsAnimation(Engine::Vector3 position, float delay) = 0;
    /// Whether a full-screen advert covers the interface.
    virtual bool AdvertShowing() const { return false; }
    /// Counts a finished game for the review prompt.
    virtual void CheckForReviewAppPopupOnGameOver(int currentGameOver) = 0;

protected:
    std::vector<std::string> screenStack;
    /// The popup queue, a first-in first-out list despite its name.
    std::vector<std::string> orderedPopupStack;
};

}  // namespace Tessera
