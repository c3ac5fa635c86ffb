/*
 * Carries an interstitial request through for a derived worker. A request stores its success
 * callback, then shows a ready advert or starts a load. The report that the advert opened raises a
 * flag, and the next OnUpdate lowers it and lets getReWard call the stored callback.
 */
#include "ads/BaseInterstitialAdScript.h"

#include "ads/BaseRewardAdScript.h"
#include "platform/Log.h"

namespace Tessera {

namespace {
constexpr const char* kTimer = "LoadingTimeOut";
}

void BaseInterstitialAdScript::UserChoseToWatchAd(const std::string& adType,
                                                  SuccessCallBack success, FailCallBack,
                                                  RequireNextCallBack) {
    _actionCallBack = std::move(success);
    _adType = adType;
    if (BaseRewardAdScript::IsDebugTest()) {
        _getRewordBool = true;
        return;
    }
    if (isAdReady()) {
        showAd();
        return;
    }
    CreateAndLoadAd(false);
    Engine::Log::Debug("InterstitialAd ad is not ready yet");
}

void BaseInterstitialAdScript::CreateAndLoadAd(bool /*needErrorTip*/) {
    StopLoadingTimer();
    _loadState = LoadState::LOADING;
    Invoke(kTimer, kLoadingTimeOutSeconds, [this] { _loadState = LoadState::NONE; });
}

void BaseInterstitialAdScript::StopLoadingTimer() {
    CancelInvoke(kTimer);
}

void BaseInterstitialAdScript::showAd() {
    Engine::Log::Debug("BaseInterstitialAdScript showAd");
}

void BaseInterstitialAdScript::adSussOpenCallBack() {
    Engine::Log::Debug("HandleInterstitial-->adSussOpenCallBack");
    _getRewordBool = true;
}

void BaseInterstitialAdScript::OnUpdate(float /*dt*/) {
    if (_getRewordBool) {
        // Lowered first, so a request made inside the callback in debug-test mode can raise it
        // again for the next update.
        _getRewordBool = false;
        getReWard();
    }
    OnWorkerUpdate();
}

void BaseInterstitialAdScript::getReWard() {
    if (_actionCallBack) {
        // Emptied before the call: a new request from inside the callback stores its own callback,
        // which clearing afterwards would erase.
        SuccessCallBack callback = std::move(_actionCallBack);
        _actionCallBack = nullptr;
        callback(true, _adType);
    }
}

void BaseInterstitialAdScript::clearState() {
    _actionCallBack = nullptr;
    _adType.clear();
    _getRewordBool = false;
}

}  // namespace Tessera
