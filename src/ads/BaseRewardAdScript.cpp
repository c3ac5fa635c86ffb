#include "ads/BaseRewardAdScript.h"

#include "ads/AdManager.h"
#include "localization/Language.h"
#include "platform/AdSdk.h"
#include "platform/Log.h"
#include "platform/NetworkState.h"
#include "shell/FlowingTipsScript.h"

namespace Tessera {

namespace {
constexpr const char* kTimer = "LoadingTimeOut";
}

void BaseRewardAdScript::ShowTip(const std::string& key) {
    if (FlowingTipsScript* tips = FlowingTipsScript::InstanceIfExists())
        tips->showTips(Language::getInstance()->GetToastText(key));
}

bool BaseRewardAdScript::ToastsOnlyAfterRequest() {
    AdManager* facade = AdManager::InstanceIfExists();
    return facade != nullptr && facade->adSettings && facade->adSettings->toastsOnlyAfterRequest;
}

bool BaseRewardAdScript::IsDebugTest() {
    const Engine::AdSdk* sdk = Engine::GetAdSdk();
    // Only the answer 1 switches the mode on; without an SDK object it is off.
    return sdk != nullptr && sdk->IsDebugTest() == 1;
}

void BaseRewardAdScript::setCallBack(SuccessCallBack success, FailCallBack fail,
                                     RequireNextCallBack requireNext) {
    _sussActionCallBack = std::move(success);
    _failActionCallBack = std::move(fail);
    _requireNextAdCallBack = std::move(requireNext);
}

void BaseRewardAdScript::UserChoseToWatchAd(const std::string& adType, SuccessCallBack success,
                                            FailCallBack fail, RequireNextCallBack requireNext) {
    _adType = adType;
    setCallBack(std::move(success), std::move(fail), std::move(requireNext));
    if (IsDebugTest()) {
        // Debug-test mode pays without an advert: the next update finds the flag and calls the
        // success callback.
        _getRewordBool = true;
        return;
    }
    if (isAdReady()) {
        loadToShow = false;
        showRewardAd();
        return;
    }
    // Marks that a player is waiting. A load already under way is left alone, since starting it
    // again would also restart its 30 seconds.
    loadToShow = true;
    if (_loadState != LoadState::LOADING)
        CreateAndLoadAd(true);
    ShowTip(Language::isloadingAdvertisement);
    Engine::Log::Debug(std::string(WorkerName()) + " Rewarded ad is not ready yet");
}

void BaseRewardAdScript::CreateAndLoadAd(bool /*needErrorTip*/) {
    Engine::Log::Debug(std::string(WorkerName()) + " CreateAndLoadAd");
    StopLoadingTimer();
    _loadState = LoadState::LOADING;
    Invoke(kTimer, kLoadingTimeOutSeconds, [this] { LoadingTimeOut(); });
}

void BaseRewardAdScript::StopLoadingTimer() {
    CancelInvoke(kTimer);
}

void BaseRewardAdScript::LoadingTimeOut() {
    // With the type empty, as after getReWard or clearState, the time-out passes without a toast.
    if (!_adType.empty()) {
        if (!Engine::NetworkState::IsReachable()) {
            Engine::Log::Debug(std::string(WorkerName()) + " loading timed out without network");
            ShowTip(Language::advertisementLoadFail);
        } else if (_loadState == LoadState::LOADING) {
            Engine::Log::Debug(std::string(WorkerName()) + " loading timed out");
        }
    }
    _loadState = LoadState::NONE;
    _failAndRequireAgain = true;
}

void BaseRewardAdScript::showRewardAd() {
    loadToShow = false;
    Engine::Log::Debug(std::string(WorkerName()) + " showRewardAd");
}

void BaseRewardAdScript::HandleRewardedAdLoaded(const std::string& message) {
    Engine::Log::Debug("HandleRewardedAdLoaded " + message);
    _loadState = LoadState::LOADSUCC;
    // Left running, the timer would later reset LOADSUCC to NONE and raise a failure for a video
    // that did load.
    StopLoadingTimer();
    if (loadToShow) {
        loadToShow = false;
        showRewardAd();
    } else if (AdManager* facade = AdManager::InstanceIfExists()) {
        facade->OnRewardedLoaded();
    }
}

void BaseRewardAdScript::HandleRewardedAdFailedToLoad(const std::string& message) {
    Engine::Log::Debug("HandleRewardedAdFailedToLoad " + message);
    _failedToLoadBool = true;
}

void BaseRewardAdScript::HandleRewardedAdOpening(const std::string& message) {
    Engine::Log::Debug("HandleRewardedAdOpening " + message);
}

void BaseRewardAdScript::HandleRewardedAdFailedToShow(const std::string& message) {
    Engine::Log::Debug("HandleRewardedAdFailedToShow " + message);
    _failedToShowBool = true;
}

void BaseRewardAdScript::HandleRewardedAdClosed(const std::string& message) {
    Engine::Log::Debug("HandleRewardedAdClosed " + message);
    _AdClosedBool = true;
}

void BaseRewardAdScript::HandleUserEarnedReward(const std::string& message) {
    Engine::Log::Debug("HandleUserEarnedReward " + message);
    _getRewordBool = true;
}

double BaseRewardAdScript::UpdateDue() const {
    const bool reported = _getRewordBool || _failedToLoadBool || _failedToShowBool ||
                          _AdClosedBool || _failAndRequireAgain;
    return reported ? kDueNow : kNeverDue;
}

void BaseRewardAdScript::OnUpdate(float /*dt*/) {
    if (_getRewordBool) {
        // Each flag is lowered before its handler runs, so one raised again inside the handler,
        // such as by a new request in debug-test mode, survives to the next update.
        _getRewordBool = false;
        getReWard();
    }
    if (_failedToLoadBool) {
        _failedToLoadBool = false;
        failedtoLoadDone();
    }
    if (_failedToShowBool) {
        _failedToShowBool = false;
        faileToShowDone();
    }
    if (_AdClosedBool) {
        _AdClosedBool = false;
        AdClosedDone();
    }
    // Has to follow the load and show failures: their handlers raise this flag, and the decision
    // then falls in the same update.
    if (_failAndRequireAgain) {
        _failAndRequireAgain = false;
        failAndRequireAgainDone();
    }
    OnWorkerUpdate();
}

void BaseRewardAdScript::getReWard() {
    // Forgotten before the call: a second reward report for the request pays nothing.
    if (_sussActionCallBack) {
        // Taking the callback out first also lets a new request made inside the call keep the
        // callback it stores.
        SuccessCallBack callback = std::move(_sussActionCallBack);
        _sussActionCallBack = nullptr;
        callback(true, _adType);
    }
    _adType.clear();
}

void BaseRewardAdScript::failedtoLoadDone() {
    _loadState = LoadState::LOADFAIL;
    StopLoadingTimer();
    if (!Engine::NetworkState::IsReachable()) {
        Engine::Log::Debug(std::string(WorkerName()) + " load failed without network");
        // A background load that nobody waits for fails quietly when the settings say so.
        if (loadToShow || !_adType.empty() || !ToastsOnlyAfterRequest())
            ShowTip(Language::advertisementLoadFail);
    }
    _failAndRequireAgain = true;
}

void BaseRewardAdScript::faileToShowDone() {
    ShowTip(Language::advertisementOpenFail);
    // Showing has already cleared loadToShow, so while online the decision normally goes to the
    // require-next callback, not the fail callback.
    _failAndRequireAgain = true;
}

// The argument tells the cases apart: the require-next callback gets false here after a close, and
// true from failAndRequireAgainDone after a failure.
void BaseRewardAdScript::AdClosedDone() {
    if (_requireNextAdCallBack)
        _requireNextAdCallBack(false);
    Engine::Log::Debug(std::string(WorkerName()) + " ad closed");
    if (AdManager* facade = AdManager::InstanceIfExists())
        facade->OnRewardedClosed();
}

// Picks one outcome: offline calls the fail callback with false, online with a player waiting
// calls it with true, and online with nobody waiting calls the require-next callback with true.
// For example, when a requested load runs out after 30 s with the network up, loadToShow is still
// true, so it is cleared and the fail callback receives true.
void BaseRewardAdScript::failAndRequireAgainDone() {
    if (!Engine::NetworkState::IsReachable()) {
        failActionHandler(false);
    } else if (loadToShow) {
        loadToShow = false;
        failActionHandler(true);
    } else if (_requireNextAdCallBack) {
        _requireNextAdCallBack(true);
    }
}

void BaseRewardAdScript::failActionHandler(bool reward) {
    _loadState = LoadState::NONE;
    StopLoadingTimer();
    if (_failActionCallBack)
        _failActionCallBack(reward);
}

void BaseRewardAdScript::clearState() {
    loadToShow = false;
    _adType.clear();
    // Without this, a report that had already arrived would still be acted on at the next update.
    _getRewordBool = _failedToLoadBool = _failedToShowBool = _AdClosedBool = _failAndRequireAgain =
        false;
}

}  // namespace Tessera
