#pragma once

#include <string>

#include "ads/IAdWorker.h"
#include "platform/Component.h"

namespace Tessera {

/// Base of the interstitial workers: the loading state with its 30-second time-out (which only
/// resets the state), and the completion of a request one frame after its advert was shown.
class BaseInterstitialAdScript : public Engine::Component, public IAdWorker {
public:
    enum class LoadState { NONE = 0, LOADING = 1, LOADFAIL = 2, LOADSUCC = 3 };
    static constexpr double kLoadingTimeOutSeconds = 30.0;

    SuccessCallBack _actionCallBack;
    std::string _adType;
    bool _getRewordBool = false;

    LoadState loadState() const { return _loadState; }

    /// Ignores the fail and require-next callbacks: an interstitial either shows or nothing.
    void UserChoseToWatchAd(const std::string& adType, SuccessCallBack success, FailCallBack fail,
                            RequireNextCallBack requireNext) override;
    /// Stores nothing.
    void setCallBack(SuccessCallBack, FailCallBack, RequireNextCallBack) override {}

    virtual void OnWorkerStart() {}
    virtual void OnWorkerUpdate() {}
    void CreateAndLoadAd(bool needErrorTip) override;
    bool isAdReady() override { return false; }
    virtual void showAd();

    void getReWard();
    void clearState();
    /// The SDK worker's report that the advert is on screen.
    void adSussOpenCallBack();

protected:
    void OnFirstUpdate() override { OnWorkerStart(); }
    double UpdateDue() const override { return _getRewordBool ? kDueNow : kNeverDue; }
    void OnUpdate(float dt) override;
    void SetLoadState(LoadState state) { _loadState = state; }
    void StopLoadingTimer();

private:
    LoadState _loadState = LoadState::NONE;
};

}  // namespace Tessera
