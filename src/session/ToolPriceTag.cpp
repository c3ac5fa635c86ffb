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
    Refresh();
}

void ToolPriceTag::OnUpdate(float /*dt*/) {
    // Cheap: the texts only redraw when they change (a new game, a language, a price).
    Refresh();
}

std::string ToolPriceTag::PriceText() const {
    GamePlayUI* game = GamePlayUI::InstanceIfExists();
    const bool free = rotationTool && game != nullptr &&
                      game->rotaionShapeRemainTime() > RotationShapeBtnScript::kUnlimitedAbove;
    if (free)
        return LocalizationManager::Instance()->GetTextWithTag("txtFree");
    return std::to_string(Price());
}

int ToolPriceTag::Price() const {
    return hintTool ? HintTool::Price() : GemsOrVideo::Price();
}

void ToolPriceTag::Refresh() {
    const bool shown = ProfileManager::Instance()->GetAppSettings().playerFlowSettings.showPrices;
    const std::string text = shown ? PriceText() : std::string();
    const bool free = shown && text != std::to_string(Price());
    if (Engine::Text* label = txtPrice.Get()) {
        label->SetText(text);
        label->Owner()->SetActive(shown);
        // A free tool's word takes the whole tag; a price sits beside its gem.
        if (Engine::UIRect* rect = label->Owner()->Rect()) {
            rect->SetAnchoredPosition({free ? 0.0f : kPriceX, 0.0f});
            rect->SetSize({free ? kTagWidth : kPriceWidth, rect->Size().y});
        }
    }
    if (Engine::SceneObject* icon = gemIcon.Get())
        icon->SetActive(shown && !free);
    if (Engine::SceneObject* mark = videoMark.Get())
        mark->SetActive(shown && !free && ScreenLinks::CanRequestRewarded());
}

}  // namespace Tessera
