/*
 * Turns a click on the Button found on its own object into opening the shop screen; the listener
 * lives from OnEnabled to OnDisabled, and a press refused by ButtonPress is ignored.
 */
#include "ui/ShopButton.h"

#include "shell/ButtonPress.h"
#include "shell/UIExtentions.h"
#include "ui/UIController.h"

namespace Tessera {

void ShopButton::OnCreated() {
    btnShop = GetComponent<Engine::Button>();
}

void ShopButton::OnEnabled() {
    if (btnShop)
        clickToken = btnShop->OnClick().Attach([this] { OnClicked(); }, this);
}

void ShopButton::OnDisabled() {
    if (btnShop)
        btnShop->OnClick().Detach(clickToken);
}

void ShopButton::OnClicked() {
    if (!ButtonPress::Accept())
        return;
    UIExtentions::Activate(UIController::Instance()->shopScreen.Get(), true);
}

}  // namespace Tessera
