#pragma once

#include "platform/Component.h"

namespace Tessera {

/// The consent question ("ConsentSetting"). Its answer goes to the advert facade.
class ConsentSetting : public Engine::Component {
public:
    void OnContinueButtonPressed();
    void OnNotNowButtonPressed();
    void OnPrivacyPolicyButtonPressed();

protected:
    void OnCreated() override;
};

}  // namespace Tessera
