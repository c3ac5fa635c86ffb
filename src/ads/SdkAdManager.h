#pragma once

#include <memory>

#include "platform/AdSdk.h"
#include "platform/Singleton.h"

namespace Tessera {

/// Holds the SDK's ad loader, created from the installed SDK on first use and kept for the run.
class SdkAdManager : public Engine::SingleObject<SdkAdManager> {
public:
    /// The loader, or nullptr while no SDK is installed.
    Engine::AdNative* GetAdNative() {
        if (!loader_) {
            if (Engine::AdSdk* sdk = Engine::GetAdSdk())
                loader_ = sdk->CreateAdNative();
        }
        return loader_.get();
    }

private:
    std::shared_ptr<Engine::AdNative> loader_;
};

}  // namespace Tessera
