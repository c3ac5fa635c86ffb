#pragma once

#include <optional>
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
class BtnProgressScript : public Engine::Component {
public:
    static constexpr float kShineStepSeconds = 0.5f;
    /// Only this many images have their shine restarted.
    static constexpr int kShineImages = 4;

    Engine::Ref<Engine::Text> progressTxt;
    GameMode gameMode = GameMode::Classic;
    /// Images with their own animators.
    std::vector<Engine::Ref<Engine::Image>> listImg;

    void showProgress();
    static bool HasGameProgress(GameMode mode);
    static std::optional<ProgressData> GetGameProgress(GameMode mode);

    void goGrayAnimates();
    void goGrayShine0() { ShineAgain(0); }
    void goGrayShine1() { ShineAgain(1); }
    void goGrayShine2() { ShineAgain(2); }
    void goGrayShine3() { ShineAgain(3); }

protected:
    void OnEnabled() override;
    void OnFirstUpdate() override;

private:
    void ShineAgain(int index);
};

}  // namespace Tessera
