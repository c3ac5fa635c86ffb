#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Text.h"

namespace Tessera {

/// The counter of the rotate tool button: the uses left, or the unlimited marker above 100.
class RotationShapeBtnScript : public Engine::Component {
public:
    static constexpr int kUnlimitedAbove = 100;
    Engine::Ref<Engine::Text> remeainTimeTxt;
    Engine::Ref<Engine::SceneObject> unlimitedMarker;

    void setRemainTime(int remain);
    int RemainTime() const { return remain_; }

private:
    int remain_ = 0;
};

}  // namespace Tessera
