#include "session/ToolPriceTag.h"

#include <string>

#include "localization/LocalizationManager.h"
#include "platform/UIRect.h"
#include "profile/ProfileManager.h"
#include "session/GamePlayUI.h"
#include "session/GemsOrVideo.h"
#include "session/HintTool.h"
#include "session/RotationShapeBtnScript.h"
#include "session/ScreenLinks.h"

namespace Tessera {

void ToolPriceTag::OnEnabled() {
    LocalizationManager::OnLanguageChangedEvent.Attach(
        [this](const LocalizedLanguage&) { shownFor_.reset(); }, this);
    shownFor_.reset();
    Refresh();
}

void ToolPriceTag::OnDisabled() {
    LocalizationManager::OnLanguageChangedEvent.DetachOwner(this);
}

void ToolPriceTag::OnUpdate(float /*dt*/) {
    Refresh();
}

bool ToolPriceTag::IsFree() const {
    GamePlayUI* game = GamePlayUI::InstanceIfExists();
    return rotationTool && game != nullptr &&
           game->rotaionShapeRemainTime() > RotationShapeBtnScript::kUnlimitedAbove;
}

std::string ToolPriceTag::PriceText() const {
    if (IsFree())
        return LocalizationManager::Instance()->GetTextWithTag("txtFree");
    return std::to_string(Price());
}

int ToolPriceTag::Price() const {
    return hintTool ? HintTool::Price() : GemsOrVideo::Price();
}

void ToolPriceTag::Refresh() {
    // Runs every frame: compare what the tag depends on, and build its text only on a change.
    const bool shown = ProfileManager::Instance()->GetAppSettings().playerFlowSettings.showPrices;
    const bool free = shown && IsFree();
    const Shown now{shown, free, Price(), shown && !free && ScreenLinks::CanRequestRewarded()};
    if (shownFor_ == now)
        return;
    shownFor_ = now;
    if (Engine::Text* label = txtPrice.Get()) {
        label->SetText(shown ? PriceText() : std::string());
        label->Owner()->SetActive(shown);
        // A free tool's word takes the whole tag; a price sits beside its gem.
        if (Engine::UIRect* rect = label->Owner()->Rect()) {
            rect->SetAnchoredPosition({now.free ? 0.0f : kPriceX, 0.0f});
            rect->SetSize({now.free ? kTagWidth : kPriceWidth, rect->Size().y});
        }
    }
    if (Engine::SceneObject* icon = gemIcon.Get())
        icon->SetActive(shown && !now.free);
    if (Engine::SceneObject* mark = videoMark.Get())
        mark->SetActive(now.video);
}

}  // namespace Tessera
