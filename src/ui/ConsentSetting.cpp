#include "ui/ConsentSetting.h"

#include "ads/AdManager.h"
#include "platform/Device.h"
#include "platform/PreferenceStore.h"
#include "profile/ProfileManager.h"
#include "shell/ButtonPress.h"
#include "shell/UIExtentions.h"
#include "types/PreferenceKeys.h"
#include "ui/UIController.h"

namespace Tessera {

void ConsentSetting::OnCreated() {
    // The settings screen offers the data settings only in builds that have this screen.
    Engine::Preferences().SetInt(PreferenceKeys::kConsentRequired, 1);
}

void ConsentSetting::OnContinueButtonPressed() {
    if (!ButtonPress::Accept())
        return;
    AdManager::Instance()->SetConsentStatus(true);
    UIExtentions::Deactivate(Owner());
}

void ConsentSetting::OnNotNowButtonPressed() {
    if (!ButtonPress::Accept())
        return;
    AdManager::Instance()->SetConsentStatus(false);
    UIExtentions::Deactivate(Owner());
}

void ConsentSetting::OnPrivacyPolicyButtonPressed() {
    if (!ButtonPress::Accept())
        return;
    Invoke("OpenPrivacyPolicy", 0.2, [] {
        UIController::Instance()->OpenPage(
            ProfileManager::Instance()->GetAppSettings().privacyPolicyURL);
    });
}

}  // namespace Tessera
