#pragma once

#include <string>

#include "ads/IAdWorker.h"
#include "platform/Component.h"

namespace Tessera {

/// Base of the rewarded-video workers: the loading state, the 30-second loading time-out, the
/// toasts, and the step from the SDK's reports to the frame loop. Reports only set flags; the
/// next frame update acts on them, in a fixed order (reward, load failed, show failed, closed,
/// failure decision), so no callback into the game runs inside an SDK report.
///
/// The time-out is a delayed call ("LoadingTimeOut") and runs whether the object is shown or
/// hidden.
class BaseRewardAdScript : public Engine::Component, public IAdWorker {
public:
    enum class LoadState { NONE = 0, LOADING = 1, LOADFAIL = 2, LOADSUCC = 3 };
    static constexpr double kLoadingTimeOutSeconds = 30.0;

    LoadState loadState() const { return _loadState; }

    bool loadToShow = false;
    std::string _adType;
    SuccessCallBack _sussActionCallBack;
    FailCallBack _failActionCallBack;
    RequireNextCallBack _requireNextAdCallBack;
    bool _getRewordBool = false;
    bool _failedToLoadBool = false;
    bool _failedToShowBool = false;
    bool _AdClosedBool = false;
    bool _failAndRequireAgain = false;

    void UserChoseToWatchAd(const std::string& adType, SuccessCallBack success, FailCallBack fail,
                            RequireNextCallBack requireNext) override;
    void setCallBack(SuccessCallBack success, FailCallBack fail,
                     RequireNextCallBack requireNext) override;

    // Overridable, in slot order after the interface. The workers' own start and frame hooks
    // are OnWorkerStart and OnWorkerUpdate (the component's hooks drive them).
    virtual void OnWorkerStart() {}
    virtual void OnWorkerUpdate() {}
    /// The base part: state LOADING and a fresh time-out.
    void CreateAndLoadAd(bool needErrorTip) override;
    bool isAdReady() override { return false; }
    virtual void showRewardAd();
    virtual void HandleRewardedAdLoaded(const std::string& message);
    virtual void HandleRewardedAdFailedToLoad(const std::string& message);
    virtual void failedtoLoadDone();
    virtual void HandleRewardedAdOpening(const std::string& message);
    virtual void HandleRewardedAdFailedToShow(const std::string& message);
    virtual void faileToShowDone();

    void HandleRewardedAdClosed(const std::string& message);
    void HandleUserEarnedReward(const std::string& message);
    void AdClosedDone();
    void getReWard();
    void failAndRequireAgainDone();
    void failActionHandler(bool reward);
    /// Forgets the pending request and every pending report.
    void clearState();

    /// Shows the toast with the text of a key of the secondary text table.
    static void ShowTip(const std::string& key);
    /// Whether the host application runs in debug-test mode (the SDK's host query).
    static bool IsDebugTest();
    /// The advert settings keep the load-failure toast for requests the player made.
    static bool ToastsOnlyAfterRequest();

protected:
    void OnFirstUpdate() override { OnWorkerStart(); }
    // The flags are set by the SDK's reports, which arrive in a frame.
    double UpdateDue() const override;
    void OnUpdate(float dt) override;
    void SetLoadState(LoadState state) { _loadState = state; }
    void StopLoadingTimer();
    /// The worker's name in log lines.
    virtual const char* WorkerName() const { return "BaseRewardAdScript"; }

private:
    void LoadingTimeOut();
    LoadState _loadState = LoadState::NONE;
};

}  // namespace Tessera
