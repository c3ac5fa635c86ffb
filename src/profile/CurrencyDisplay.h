#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"

namespace Tessera {

/// A gem counter label. It shows the balance when enabled and, on every balance change, waits
/// 0.75 s and counts from the value it showed to the new one in ten ticks 0.05 s apart (with a
/// quiet chord each tick), then shows the exact new balance.
class CurrencyDisplay : public Engine::Component {
public:
    static constexpr float kCountDelay = 0.75f;
    static constexpr int kTicks = 10;
    static constexpr float kTickSeconds = 0.05f;
    static constexpr float kTickVolume = 0.15f;

    void RefreshCurrencyBalance();
    void OnCurrencyUpdatedEvent(int currencyBalance);

    Engine::Ref<Engine::Text> txtGemsBalance;
    /// Not used by the label's logic; kept for the designers' wiring.
    Engine::Ref<Engine::SceneObject> rewardAnimation;
    /// The value the label shows at rest.
    int lastBalance = 0;

protected:
    void OnEnabled() override;
    void OnFirstUpdate() override;
    void OnDestroyed() override;

private:
    void Show(int value);
    Engine::Routine CountTo(int balance);
};

}  // namespace Tessera
