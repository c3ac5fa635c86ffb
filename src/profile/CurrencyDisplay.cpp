#include "profile/CurrencyDisplay.h"

#include "platform/Formats.h"
#include "profile/CurrencyManager.h"
#include "shell/AudioController.h"

namespace Tessera {

void CurrencyDisplay::OnEnabled() {
    RefreshCurrencyBalance();
}

void CurrencyDisplay::OnFirstUpdate() {
    CurrencyManager::OnCurrencyUpdated.Attach([this](int b) { OnCurrencyUpdatedEvent(b); }, this);
}

void CurrencyDisplay::OnDestroyed() {
    // The label listens for its whole life; a destroyed label must not be called again.
    CurrencyManager::OnCurrencyUpdated.DetachOwner(this);
}

void CurrencyDisplay::RefreshCurrencyBalance() {
    lastBalance = CurrencyManager::Instance()->GetCurrentGemsBalance();
    Show(lastBalance);
}

void CurrencyDisplay::OnCurrencyUpdatedEvent(int currencyBalance) {
    // A hidden label cannot count; it shows the balance afresh when it is shown again.
    if (!IsActiveAndEnabled())
        return;
    StartRoutine(CountTo(currencyBalance));
}

void CurrencyDisplay::Show(int value) {
    if (Engine::Text* text = txtGemsBalance.Get())
        text->SetText(Engine::FormatN0(value));
}

Engine::Routine CurrencyDisplay::CountTo(int balance) {
    const int from = lastBalance;
    const int step = (balance - from) / kTicks;  // truncated toward zero
    int shown = from;
    co_await Engine::WaitSeconds(kCountDelay);
    for (int i = 0; i < kTicks; ++i) {
        shown += step;
        Show(shown);
        if (AudioController* audio = AudioController::Instance())
            audio->PlayClipLow(audio->addGemsSoundChord, kTickVolume);
        co_await Engine::WaitSeconds(kTickSeconds);
    }
    Show(balance);
    lastBalance = balance;
}

}  // namespace Tessera
