#pragma once

#include "platform/Component.h"
#include "platform/Log.h"

namespace Tessera {

/// Base of the banner workers.
class BaseBannerAdScript : public Engine::Component {
public:
    virtual void OnWorkerStart() {}
    virtual void OnWorkerUpdate() {}
    virtual void showBanner() { Engine::Log::Debug("BaseBannerAdScript showBanner"); }
    virtual void hideBanner() { Engine::Log::Debug("BaseBannerAdScript hideBanner"); }

protected:
    void OnFirstUpdate() override { OnWorkerStart(); }
    double UpdateDue() const override { return kNeverDue; }
    void OnUpdate(float /*dt*/) override { OnWorkerUpdate(); }
};

}  // namespace Tessera
