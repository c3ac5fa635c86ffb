#pragma once

#include <optional>
#include <string>
#include <vector>

#include "board/ProgressData.h"
#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Ref.h"
#include "platform/Text.h"
#include "types/GameMode.h"

namespace Tessera {

/// On a mode button of the home screen: the score of the mode's stored game, hidden when
/// there is none; and a shine on the button's images that restarts one image after another.
/// With the flow setting `homeSaysWhereYouAre` the line sits under the mode's name and reads
/// "Continue · 260", else the mode's best score; with `showPrices` a mode with an entry price
/// adds it while no game is stored.
class BtnProgressScript : public Engine::Component {
public:
    static constexpr float kShineStepSeconds = 0.5f;
    /// Only this many images have their shine restarted.
    static constexpr int kShineImages = 4;

    Engine::Ref<Engine::Text> progressTxt;
    /// The mode's name on the button, raised above the line when the line says more.
    Engine::Ref<Engine::Text> modeName;
    /// Starting a game of the mode costs the paid-action price (Advance).
    bool hasEntryPrice = false;
    GameMode gameMode = GameMode::Classic;
    /// Images with their own animators.
    std::vector<Engine::Ref<Engine::Image>> listImg;

    void showProgress();
    /// The line of the player-first home: where the mode stands, or empty.
    std::string WhereYouAre(const std::optional<ProgressData>& record) const;
    static bool HasGameProgress(GameMode mode);
    static std::optional<ProgressData> GetGameProgress(GameMode mode);

    void goGrayAnimates();
    void goGrayShine0() { ShineAgain(0); }
    void goGrayShine1() { ShineAgain(1); }
    void goGrayShine2() { ShineAgain(2); }
    void goGrayShine3() { ShineAgain(3); }

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFirstUpdate() override;

private:
    /// How far the name rises over the line, in the button's units.
    static constexpr float kRaise = 24.0f;
    void ShineAgain(int index);
    std::optional<float> nameY_;
};

}  // namespace Tessera
