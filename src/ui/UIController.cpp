#include "ui/UIController.h"

#include "ui/AdvertCard.h"

#include <algorithm>

#include "platform/Animator.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Pointer.h"
#include "platform/PreferenceStore.h"
#include "platform/UIGroup.h"
#include "profile/DailyRewards.h"
#include "profile/ProfileManager.h"
#include "profile/RewardAddAnimation.h"
#include "profile/SessionManager.h"
#include "session/GamePlayUI.h"
#include "shell/ButtonPress.h"
#include "shell/UIExtentions.h"
#include "tween/TSTweenExtentions.h"
#include "types/PreferenceKeys.h"
#include "ui/CommonDialogueInfo.h"
#include "ui/TipView.h"
#include "ui/UIText.h"

namespace Tessera {

namespace {
[[maybe_unused]] const bool kProvidesScreens = Engine::Provide<Screens, UIController>();
constexpr float kCurrencyFadeSeconds = 0.3f;
}  // namespace

void UIController::OnCreated() {
    Engine::GetDevice().SetTargetFrameRate(60);
}

void UIController::OnEnabled() {
    // The listener captures this, so OnDisabled has to detach it by the same owner.
    SessionManager::OnSessionUpdatedEvent.Attach(
        [this](const SessionInfo& info) {
            CheckForReviewAppPopupOnLauch(info.currentSessionCount);
        },
        this);
}

void UIController::OnDisabled() {
    SessionManager::OnSessionUpdatedEvent.DetachOwner(this);
}

void UIController::OnFirstUpdate() {
    UIExtentions::Activate(homeScreen.Get(), true);
}

void UIController::OnUpdate(float /*dt*/) {
    KeepBalanceShown();
    if (!Engine::PointerInput::BackKeyDown())
        return;
    // An advert on screen answers the back key itself.
    if (AdvertCard::Showing() != nullptr)
        return;
    if (!ButtonPress::GateOnly())
        return;
    if (!screenStack.empty())
        ProcessBackButton(Peek());
}

// ---- stack and popups ----

void UIController::Push(const std::string& screenName) {
    if (std::find(screenStack.begin(), screenStack.end(), screenName) == screenStack.end())
        screenStack.push_back(screenName);
    ShowTopCloseButtonOnly();
}

void UIController::ShowTopCloseButtonOnly() {
    // A dialog over another would show the lower one's close button peeking above its own:
    // only the top screen of the stack keeps its panel's close button.
    const ObjectRef* screens[] = {&shopScreen,        &settingScreen,     &consentScreen,
                                  &reviewScreen,      &selectModeScreen,  &pauseGameScreen,
                                  &rescueGameScreen,  &selectThemeScreen, &commonMessageScreen,
                                  &dailyRewardScreen, &gameOverScreen,    &lanagueSelectionScreen,
                                  &leaderboardScreen, &toolUseQuery};
    for (const ObjectRef* screen : screens) {
        Engine::SceneObject* object = screen->Get();
        Engine::SceneObject* close =
            object == nullptr ? nullptr : object->FindByPath("Panel/Close");
        if (close != nullptr)
            close->SetActive(screenStack.empty() || object->Name() == screenStack.back() ||
                             std::find(screenStack.begin(), screenStack.end(), object->Name()) ==
                                 screenStack.end());
    }
}

std::string UIController::Peek() const {
    return screenStack.empty() ? std::string() : screenStack.back();
}

void UIController::Pop(const std::string& screenName) {
    auto it = std::find(screenStack.begin(), screenStack.end(), screenName);
    if (it == screenStack.end())
        return;
    screenStack.erase(it);
    ShowTopCloseButtonOnly();
    auto queued = std::find(orderedPopupStack.begin(), orderedPopupStack.end(), screenName);
    if (queued == orderedPopupStack.end())
        return;
    orderedPopupStack.erase(queued);
    if (!orderedPopupStack.empty())
        ShowDailogFromStack();
}

Engine::SceneObject* UIController::PopupScreen(std::string_view name) const {
    if (name == kConsentSetting)
        return consentScreen.Get();
    if (name == kDailyRewardScreen)
        return dailyRewardScreen.Get();
    if (name == kReviewAppScreen)
        return reviewScreen.Get();
    // Only the three popups above can be shown from the queue.
    return nullptr;
}

void UIController::ShowDailogFromStack() {
    if (orderedPopupStack.empty())
        return;
    Engine::SceneObject* screen = PopupScreen(orderedPopupStack.front());
    // An active front popup is left alone, so a popup queued behind it waits until Pop removes the
    // front one.
    if (screen != nullptr && !screen->ActiveSelf())
        UIExtentions::Activate(screen, true);
}

void UIController::QueuePopup(std::string screenName) {
    orderedPopupStack.push_back(std::move(screenName));
    ShowDailogFromStack();
}

void UIController::ShowReviewPopup() {
    QueuePopup(kReviewAppScreen);
}

void UIController::ShowConsentDialogue() {
    QueuePopup(kConsentSetting);
}

void UIController::ShowDailyRewardsPopup() {
    dailyRewardSession_ = Engine::Preferences().GetInt(PreferenceKeys::kCurrentSessionCount, 0);
    QueuePopup(kDailyRewardScreen);
}

bool UIController::IsGamePlay() const {
    // True only while the game is the topmost name, so a popup or pause screen pushed over it
    // makes this false.
    return gameScreen && Peek() == gameScreen->Name();
}

// ---- opening and closing ----

bool UIController::IsClosing(const Engine::SceneObject* target) const {
    return std::any_of(pendingCloses.begin(), pendingCloses.end(),
                       [&](const PendingClose& p) { return p.target.Get() == target; });
}

void UIController::CancelPendingClose(Engine::SceneObject* target) {
    auto it = std::find_if(pendingCloses.begin(), pendingCloses.end(),
                           [&](const PendingClose& p) { return p.target.Get() == target; });
    if (it == pendingCloses.end())
        return;
    // The routine must be stopped before its record is dropped, otherwise it would still hide the
    // screen when its wait ends.
    StopRoutine(it->routine);
    pendingCloses.erase(it);
    // Restart the animator so the screen leaves its closing pose.
    if (auto* animator = target->GetComponent<Engine::Animator>()) {
        animator->SetEnabled(false);
        animator->SetEnabled(true);
    }
}

void UIController::HideAndPop(Engine::SceneObject* target) {
    // Hiding comes before Pop, because Pop may show the next queued popup and ShowDailogFromStack
    // skips a screen that is still active. If the same popup is queued twice, the second showing
    // depends on this order.
    target->SetActive(false);
    Pop(target->Name());
}

void UIController::CloseScreen(Engine::SceneObject* target) {
    // A second request during the closing animation is ignored, so the animation does not restart
    // and only one routine hides the screen.
    if (IsClosing(target))
        return;
    auto* animator = target->GetComponent<Engine::Animator>();
    // With no animator, a target that is not visible, or a controller that is itself inactive,
    // there is no animation to wait for, so the screen goes at once.
    if (animator == nullptr || !target->ActiveInHierarchy() || !IsActiveAndEnabled()) {
        HideAndPop(target);
        return;
    }
    animator->Play("Close");
    Engine::RoutineHandle routine = StartRoutine(DisableWindow(target));
    // If no routine could be started, nothing would hide the screen later, so it is done here.
    if (!routine) {
        HideAndPop(target);
        return;
    }
    // The routine may already have finished if it never had to wait; only a live one is kept.
    if (target->ActiveSelf())
        pendingCloses.push_back({target, routine});
}

// The target is taken by value, so the coroutine keeps its own reference across the wait.
Engine::Routine UIController::DisableWindow(ObjectRef target) {
    co_await Engine::WaitSeconds(kCloseSeconds);
    // The record goes before HideAndPop, whose Pop can open another popup; by then this close no
    // longer counts as pending.
    std::erase_if(pendingCloses, [&](const PendingClose& p) { return p.target == target; });
    // The object may have been destroyed during the wait, so the reference is resolved again.
    if (Engine::SceneObject* object = target.Get())
        HideAndPop(object);
}

// ---- back key and quit ----

const std::vector<UIController::BackKeyRow>& UIController::BackKeyTable() {
    auto close = [](Engine::Ref<Engine::SceneObject> UIController::*screen) {
        return [screen](UIController& c) { UIExtentions::Deactivate((c.*screen).Get()); };
    };
    // One row per screen that answers the back key; every other top of the stack (the game
    // over, the consent, the tool dialog, the tutorial) ignores it. Rows marked as the player's
    // act only while the flow settings ask for them.
    static const std::vector<BackKeyRow> table = {
        {kHomeScreen, [](UIController& c) { c.QuitGamePopup(); }, false},
        {kSelectMode, close(&UIController::selectModeScreen), false},
        {kSettings, close(&UIController::settingScreen), false},
        {kPauseGame, close(&UIController::pauseGameScreen), false},
        {kSelectLangauge, close(&UIController::lanagueSelectionScreen), false},
        {kShop, close(&UIController::shopScreen), false},
        {kReviewAppScreen, close(&UIController::reviewScreen), false},
        {kCommonMessageScreen, close(&UIController::commonMessageScreen), false},
        {kLeaderboardScreen, close(&UIController::leaderboardScreen), false},
        {kDailyChallengeScreen, close(&UIController::dailyChallengeScreen), false},
        {kStatisticsScreen, close(&UIController::statisticsScreen), false},
        {kRescueGame,
         [](UIController& c) {
             // The rescue is refused first, so the game ends before its screen goes.
             if (GamePlayUI* game = GamePlayUI::InstanceIfExists())
                 game->OnRescueCancelled();
             UIExtentions::Deactivate(c.rescueGameScreen.Get());
         },
         false},
        {kGamePlay,
         [](UIController&) {
             if (GamePlayUI* game = GamePlayUI::InstanceIfExists())
                 game->OpenPauseScreen();
         },
         true},
        {kSelectTheme, close(&UIController::selectThemeScreen), true},
        {kDailyRewardScreen,
         [](UIController& c) {
             // As its continue button: not before the reward has had its time to be collected.
             if (Engine::SceneObject* screen = c.dailyRewardScreen.Get())
                 if (auto* rewards = screen->GetComponent<DailyRewards>();
                     rewards == nullptr || rewards->CanContinue())
                     UIExtentions::Deactivate(screen);
         },
         true},
    };
    return table;
}

void UIController::ProcessBackButton(const std::string& currentScreen) {
    const auto& table = BackKeyTable();
    const auto row = std::find_if(table.begin(), table.end(),
                                  [&](const BackKeyRow& r) { return currentScreen == r.screen; });
    if (row == table.end())
        return;
    if (row->playerFlow &&
        !ProfileManager::Instance()->GetAppSettings().playerFlowSettings.backKeyPausesAndCloses)
        return;
    row->action(*this);
}

void UIController::QuitGamePopup() {
    auto closeMessage = [] {
        if (UIController* c = UIController::Instance())
            UIExtentions::Deactivate(c->commonMessageScreen.Get());
    };
    // The positive button carries the "No" text and only closes the message; the negative one
    // carries "Yes" and quits. Swapping the texts without swapping the listeners would reverse the
    // answers.
    CommonDialogueInfo()
        .SetTitle(UIText::Get("txtQuitTitle"))
        .SetMessage(UIText::Get("txtQuitConfirm"))
        .SetPositiveButtomText(UIText::Get("txtNo"))
        .SetNegativeButtonText(UIText::Get("txtYes"))
        .SetMessageType(CommonDialogueMessageType::Confirmation)
        .SetOnPositiveButtonClickListener(closeMessage)
        .SetOnNegativeButtonClickListener([closeMessage] {
            // The controller is looked up when the button is pressed, so the listener does not
            // hold a pointer from the time the dialogue was built.
            if (UIController* c = UIController::Instance())
                c->QuitGame();
            closeMessage();
        })
        .Show();
}

void UIController::QuitGame() {
    // The half second leaves time for the confirmation message to start closing before the app
    // leaves the foreground.
    Invoke("QuitGameAfterDelay", 0.5, [this] { QuitGameAfterDelay(); });
}

void UIController::QuitGameAfterDelay() {
    // The app goes to the background and keeps running; it is not terminated.
    Engine::GetDevice().MoveToBackground();
}

// ---- shared services ----

void UIController::ShowMessage(const std::string& title, const std::string& message) {
    CommonDialogueInfo()
        .SetTitle(title)
        .SetMessage(message)
        .SetMessageType(CommonDialogueMessageType::Info)
        .SetOnConfirmButtonClickListener([] {
            if (UIController* c = UIController::Instance())
                UIExtentions::Deactivate(c->commonMessageScreen.Get());
        })
        .Show();
}

void UIController::OpenPage(const std::string& url) {
    const bool opened = !url.empty() && Engine::GetDevice().OpenURL(url);
    if (opened ||
        !ProfileManager::Instance()->GetAppSettings().playerFlowSettings.tellWhenPageFails)
        return;
    ShowMessage(UIText::Get("txtPageFailTitle"),
                UIText::Get(url.empty() ? "txtPageNoAddress" : "txtPageNotOpened"));
}

void UIController::ShowTipAtPosition(Engine::Vector2 tipPosition, Engine::Vector2 anchor,
                                     const std::string& tipText) {
    // Without a tip object the request is dropped silently.
    Engine::SceneObject* tip = tipView.Get();
    if (tip == nullptr)
        return;
    // Shown first: a tip whose close is still running must not be hidden by it afterwards.
    UIExtentions::Activate(tip, false);
    if (auto* view = tip->GetComponent<TipView>())
        view->ShowTipAtPosition(tipPosition, anchor, tipText);
}

void UIController::ShowTipAtPosition(Engine::Vector2 tipPosition, Engine::Vector2 anchor,
                                     const std::string& tipText, float duration) {
    Engine::SceneObject* tip = tipView.Get();
    if (tip == nullptr)
        return;
    // Activation precedes the timed call for the same reason as in the untimed overload.
    UIExtentions::Activate(tip, false);
    if (auto* view = tip->GetComponent<TipView>())
        view->ShowTipAtPosition(tipPosition, anchor, tipText, duration);
}

void UIController::ShowTipWithTextIdAtPosition(Engine::Vector2 tipPosition, Engine::Vector2 anchor,
                                               std::string_view textId) {
    ShowTipAtPosition(tipPosition, anchor, UIText::Get(textId));
}

void UIController::ShowTipWithTextIdAtPosition(Engine::Vector2 tipPosition, Engine::Vector2 anchor,
                                               std::string_view textId, float duration) {
    ShowTipAtPosition(tipPosition, anchor, UIText::Get(textId), duration);
}

void UIController::ShowTip(const TipPlacement& place, std::string_view textId) {
    ShowTipWithTextIdAtPosition(place.position, place.anchor, textId, place.seconds);
}

void UIController::ShowTimeModeTip() {
    if (Engine::Preferences().HasKey(PreferenceKeys::kTimeTip))
        return;
    ShowTip(tipPlacements.timeTip1, "txtTimeTip1");
    Invoke("ShowTimeModeTip2", tipPlacements.timeTip2After, [this] { ShowTimeModeTip2(); });
}

void UIController::ShowTimeModeTip2() {
    ShowTip(tipPlacements.timeTip2, "txtTimeTip2");
    Engine::Preferences().SetInt(PreferenceKeys::kTimeTip, 1);
}

void UIController::ShowBombPlaceTip() {
    ShowTip(tipPlacements.bombTip, "txtBombTip");
}

bool UIController::Showing(const ObjectRef& screen) {
    // Tests the whole hierarchy, so a screen under an inactive parent does not count as showing.
    return screen && screen->ActiveInHierarchy();
}

void UIController::EnableCurrencyBalanceButton() {
    if (!currencyBalanceButton)
        return;
    if (auto* group = currencyBalanceButton->GetComponent<Engine::UIGroup>()) {
        // Undoes the pointer setting made when the button was faded out; touches work again at
        // once, before the fade has finished.
        group->SetBlocksPointer(true);
        TSTweenExtentions::SetAlpha(*group, 1.0f, kCurrencyFadeSeconds);
    }
}

void UIController::KeepBalanceShown() {
    if (!ProfileManager::Instance()->GetAppSettings().playerFlowSettings.gemBalanceAlwaysShown)
        return;
    // The scripted first game has its texts where the counter sits; it earns no gems either.
    const bool wanted = !Showing(gameScreen_Tutorial);
    if (balanceShown_ == wanted)
        return;
    balanceShown_ = wanted;
    if (auto* group = currencyBalanceButton ? currencyBalanceButton->GetComponent<Engine::UIGroup>()
                                            : nullptr) {
        group->SetBlocksPointer(wanted);
        TSTweenExtentions::SetAlpha(*group, wanted ? 1.0f : 0.0f, kCurrencyFadeSeconds);
    }
}

void UIController::DisableCurrencyBalanceButtonAfter(double seconds) {
    Invoke("DisableCurrencyBalanceButton", seconds, [this] { DisableCurrencyBalanceButton(); });
}

void UIController::DisableCurrencyBalanceButton() {
    if (ProfileManager::Instance()->GetAppSettings().playerFlowSettings.gemBalanceAlwaysShown)
        return;
    if (Showing(selectThemeScreen) || Showing(rescueGameScreen) || Showing(gameOverScreen) ||
        Showing(shopScreen) || !Showing(currencyBalanceButton))
        return;
    if (auto* group = currencyBalanceButton->GetComponent<Engine::UIGroup>()) {
        // An invisible counter must not take the touches meant for the pause button below.
        group->SetBlocksPointer(false);
        TSTweenExtentions::SetAlpha(*group, 0.0f, kCurrencyFadeSeconds);
    }
}

Engine::Vector3 UIController::GemsIconPosition() const {
    // Without an icon the animations use the zero vector as their gem end point.
    return ShopButtonGemsIcon ? ShopButtonGemsIcon->GetTransform().Position() : Engine::Vector3{};
}

void UIController::PlayAddGemsAnimationAtPosition(Engine::Vector3 position, float delay) {
    // Gems fly from the given position to the icon; PlayDeductGemsAnimation swaps the two ends.
    RewardAddAnimation::Launch(RuntimeEffectSpawnParent.Get(), position, GemsIconPosition(), delay);
}

void UIController::PlayDeductGemsAnimation(Engine::Vector3 position, float delay) {
    RewardAddAnimation::Launch(RuntimeEffectSpawnParent.Get(), GemsIconPosition(), position, delay);
}

// ---- review prompts ----

void UIController::CheckForReview(bool enabled, const std::vector<int>& moments, int n) {
    if (!enabled)
        return;
    ProfileManager* profile = ProfileManager::Instance();
    if (Engine::Preferences().HasKey(PreferenceKeys::kAppRated) &&
        profile->GetAppSettings().neverShowReviewPopupIfRated)
        return;
    if (std::find(moments.begin(), moments.end(), n) != moments.end())
        ShowReviewPopup();
}

void UIController::CheckForReviewAppPopupOnLauch(int currentSessionCount) {
    ProfileManager* profile = ProfileManager::Instance();
    const AppSettings& settings = profile->GetAppSettings();
    const PlayerFlowSettings& flow = settings.playerFlowSettings;
    if (flow.reviewAfterFirstFinishedGame &&
        Engine::Preferences().GetInt(PreferenceKeys::kGameOverId, 0) < 1)
        return;
    if (flow.onePopupPerLaunch) {
        // The daily reward is asked for by the same session event, before or after this
        // handler: decide once every handler has run.
        Invoke("CheckForReviewOnLaunch", 0.0, [this, currentSessionCount] {
            if (dailyRewardSession_ == currentSessionCount)
                return;
            const AppSettings& s = ProfileManager::Instance()->GetAppSettings();
            CheckForReview(s.showReviewPopupOnLaunch,
                           ProfileManager::Instance()->AppLaunchReviewSessions(),
                           currentSessionCount);
        });
        return;
    }
    CheckForReview(settings.showReviewPopupOnLaunch, profile->AppLaunchReviewSessions(),
                   currentSessionCount);
}

bool UIController::AdvertShowing() const {
    return AdvertCard::Showing() != nullptr;
}

void UIController::CheckForReviewAppPopupOnGameOver(int currentGameOver) {
    ProfileManager* profile = ProfileManager::Instance();
    const AppSettings& settings = profile->GetAppSettings();
    CheckForReview(settings.showReviewPopupOnGameOver, profile->GameOverReviewSessions(),
                   currentGameOver);
}

// ---- starting a game and going home ----

void UIController::LoadGamePlay(GameMode gameMode) {
    GamePlayUI* game = GamePlayUI::Instance();
    Engine::PreferenceStore& store = Engine::Preferences();
    if (!store.HasKey(PreferenceKeys::kTutorialShown)) {
        if (game->GetGamePlaySettings().tutorialModeSettings.modeEnabled && gameScreen_Tutorial) {
            UIExtentions::Deactivate(homeScreen.Get());
            UIExtentions::Activate(gameScreen_Tutorial.Get(), true);
            cachedSelectedMode = gameMode;
            return;
        }
        store.SetInt(PreferenceKeys::kTutorialShown, 1);
    }
    UIExtentions::Deactivate(homeScreen.Get());
    UIExtentions::Activate(gameScreen.Get(), true);
    store.SetInt(PreferenceKeys::kLastGameMode, static_cast<int>(gameMode));
    game->StartGamePlay(gameMode);
}

// Shared by the game over and pause screens, which differ only in the screen passed as closing.
// The reference is taken by value so that it survives the wait.
Engine::Routine UIController::BackToHome(ObjectRef closing) {
    // The game is reset first, while its screen is still open; a tenth of a second later both
    // screens are closed and home is opened.
    if (GamePlayUI* game = GamePlayUI::InstanceIfExists())
        game->ResetGame();
    co_await Engine::WaitSeconds(0.1);
    UIExtentions::Deactivate(gameScreen.Get());
    UIExtentions::Deactivate(closing.Get());
    UIExtentions::Activate(homeScreen.Get(), true);
}

void UIController::OpenHomeScreenFromGameOver() {
    StartRoutine(BackToHome(gameOverScreen));
}

void UIController::OpenHomeScreenFromPauseGame() {
    StartRoutine(BackToHome(pauseGameScreen));
}

}  // namespace Tessera
