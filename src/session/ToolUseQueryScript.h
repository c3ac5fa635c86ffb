#pragma once

#include <functional>
#include <string>

#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/Text.h"
#include "platform/UIRect.h"
#include "session/GemsOrVideo.h"
#include "types/ToolReason.h"

namespace Tessera {

/// The one dialog that takes payment for a paid action: the rotate tool, a fresh set of
/// pieces, the hint, a new Advance game from the home screen and the restart of an Advance
/// game. Each is paid with gems (the price of a rescue; the hint has its own) or a rewarded
/// advert under the purpose's tag.
///
/// While it shows, the game is paused and the gem counter is shown. A gem payment applies
/// 1.5 s later (the gems fly to the dialog meanwhile); too few gems open the shop on top and
/// leave the dialog open. Closing charges nothing and runs nothing.
class ToolUseQueryScript : public Engine::Component {
public:
    static constexpr const char* ROTATE_SHAPE = "rotateShape";
    static constexpr const char* CHANGE_SHAPE = "changeShape";
    static constexpr const char* ADVANCE_MODE = "advanceMode";
    static constexpr const char* ADVANCE_MODE_RESTART = "ADVANCE_MODE_RESTART";
    static constexpr const char* ROTATE_SHAPE_CONTENT = "rotateShapeContent";
    static constexpr const char* CHANGE_SHAPE_CONTENT = "changeShapeContent";
    static constexpr const char* ADVANCE_MODE_CONTENT = "advanceModeContent";
    static constexpr const char* HINT = "hint";
    static constexpr const char* HINT_CONTENT = "hintContent";

    static constexpr float kApplyDelay = GemsOrVideo::kApplyDelay;
    static constexpr float kDimmedOpacity = GemsOrVideo::kDimmedOpacity;

    /// Shows the screen controller's tool dialog on the stack, filled for the purpose, with the
    /// action to run once paid; nullptr (nothing shown) when the scene has no dialog.
    static ToolUseQueryScript* Open(ToolReason reason, std::function<void()> callBackFun);

    Engine::Ref<Engine::Text> txtTitle;
    Engine::Ref<Engine::Text> txtContent;
    /// Where the paid gems fly to.
    Engine::Ref<Engine::UIRect> gemsIcon;
    Engine::Ref<Engine::Text> txtRescueGemAmount;
    Engine::Ref<Engine::Button> BtnRescueWithAds;
    std::function<void()> _callBackFunction;
    /// A gem payment was refused for lack of gems during this opening.
    bool attemptedUseToolWithGems = false;
    /// The purpose's tag, also the tag of its rewarded advert.
    std::string toolVideoTag;

    /// Fills the dialog for the purpose and keeps the action to run once paid. The caller
    /// shows the dialog first.
    void SetToolReason(ToolReason reason, std::function<void()> callBackFun);
    void OnContinueWithGemsButtonPressed();
    void OnContinueWithWatchVideoButtonPressed();
    void OnCloseButtonPressed();
    /// Applies a purchase paid with gems.
    void UseToolWithGems();
    /// Retries a gem payment refused earlier in this opening.
    void ReattemptRescueWithGems();
    void OnRewardedAdRewarded(const std::string& watchVidoTag);
    void OnRewardedLoaded();

    /// True between a taken gem payment and the purchase it pays for.
    bool IsUsePending() const { return payment_.IsPending(); }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void updateRewardButton();
    bool TryPayWithGems();
    void ApplyPurchase();

    GemsOrVideo payment_{*this};
};

}  // namespace Tessera
