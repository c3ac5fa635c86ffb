#pragma once

#include <string>

#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Text.h"
#include "platform/UIRect.h"
#include "session/GemsOrVideo.h"
#include "types/GameOverReason.h"

namespace Tessera {

/// The rescue screen shown once per game when it ends: the player continues by paying gems or
/// by watching a rewarded advert, or declines and goes to the game-over screen.
///
/// While it shows, the game is paused; it resumes only after a granted rescue. A gem payment
/// grants the rescue 1.5 s later (the gems fly to the screen meanwhile, and touches are held so
/// nothing can pay twice or close the screen in between). Too few gems open the shop on top.
class RescueGame : public Engine::Component {
public:
    static constexpr float kResumeDelay = GemsOrVideo::kApplyDelay;
    static constexpr float kTouchBlockAfterRescue = GemsOrVideo::kTouchBlockAfterUse;
    static constexpr float kDimmedOpacity = GemsOrVideo::kDimmedOpacity;

    /// The rescue screen of the loaded scene (shown or hidden), if any.
    static RescueGame* Screen();

    Engine::Ref<Engine::Text> txtTitle;
    /// Where the paid gems fly to.
    Engine::Ref<Engine::UIRect> gemsIcon;
    Engine::Ref<Engine::Text> txtRescueGemAmount;
    Engine::Ref<Engine::Button> BtnRescueWithAds;
    /// A gem payment was refused for lack of gems during this showing.
    bool attemptedRescueWithGems = false;
    std::string rescueVideoTag = "RescueGame";
    /// The rescue was granted during this showing.
    bool isRescueDone = false;

    /// Sets the title to the reason's text; a value that names no reason leaves it.
    void SetRescueReason(GameOverReason reason);
    void OnContinueWithGemsButtonPressed();
    void OnContinueWithWatchVideoButtonPressed();
    void ShowRewardedToRescue();
    /// Retries a refused gem payment (for example when the shop closes).
    void ReattemptRescueWithGems();
    void ResumeGameWithRescue();
    void OnCloseButtonPressed();
    void OnRewardedAdRewarded(const std::string& watchVidoTag);
    void OnRewardedLoaded();

    /// True between a taken gem payment and the rescue it pays for.
    bool IsRescuePending() const { return payment_.IsPending(); }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    bool TryPayWithGems();

    GemsOrVideo payment_{*this};
};

}  // namespace Tessera
