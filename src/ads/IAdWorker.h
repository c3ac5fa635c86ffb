#pragma once

#include <functional>
#include <string>

namespace Tessera {

/// A rewarded or interstitial advert worker, as the rotation managers see it.
class IAdWorker {
public:
    /// (reward earned, request type)
    using SuccessCallBack = std::function<void(bool, std::string)>;
    /// (pay the reward anyway: true while online)
    using FailCallBack = std::function<void(bool)>;
    /// (the background load failed)
    using RequireNextCallBack = std::function<void(bool)>;

    virtual ~IAdWorker() = default;
    virtual void UserChoseToWatchAd(const std::string& adType, SuccessCallBack success,
                                    FailCallBack fail, RequireNextCallBack requireNext) = 0;
    virtual void CreateAndLoadAd(bool needErrorTip) = 0;
    virtual void setCallBack(SuccessCallBack success, FailCallBack fail,
                             RequireNextCallBack requireNext) = 0;
    virtual bool isAdReady() = 0;
};

}  // namespace Tessera
