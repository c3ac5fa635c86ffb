/*
 * Holds the installed SDK pointer in a resettable state object.
 */
#include "platform/AdSdk.h"

#include "platform/ClassState.h"

namespace Engine {

namespace {

struct InstalledSdk final : ClassState {
    AdSdk* sdk = nullptr;
    void Reset() override { sdk = nullptr; }
};

InstalledSdk& Installed() {
    static InstalledSdk installed;
    return installed;
}

}  // namespace

AdSdk* GetAdSdk() {
    return Installed().sdk;
}

// The caller must keep the SDK alive while it is installed.
void SetAdSdk(AdSdk* sdk) {
    Installed().sdk = sdk;
}

}  // namespace Engine
