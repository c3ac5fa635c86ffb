#pragma once

#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Ref.h"
#include "platform/Text.h"
#include "session/ToolButtonLook.h"

namespace Tessera {

/// The counter of the rotate tool button: the uses left on the counted circle colour, or, above
/// 100 (Advance mode's unlimited rotations), the unlimited marker on the unlimited one.
class RotationShapeBtnScript : public Engine::Component {
public:
    static constexpr int kUnlimitedAbove = 100;
    Engine::Ref<Engine::Text> remeainTimeTxt;
    /// Shown instead of the number when the uses are unlimited.
    Engine::Ref<Engine::SceneObject> infinateTimeTxt;
    Engine::Ref<Engine::Image> cirleImg;
    /// The circle's colours, from assets/ToolButtonLook.json.
    ToolButtonLook look;

    void setRemainTime(int remainTime);
    int RemainTime() const { return remain_; }

protected:
    void OnCreated() override;

private:
    int remain_ = 0;
};

}  // namespace Tessera
