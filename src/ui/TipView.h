#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Text.h"
#include "platform/UIRect.h"

namespace Tessera {

/// The tip bubble. A new tip replaces the one showing, including its pending hide.
class TipView : public Engine::Component {
public:
    static constexpr const char* kHideTip = "HideTip";

    Engine::Ref<Engine::UIRect> tipContent;
    Engine::Ref<Engine::Text> txtTip;

    /// Leaves the tip up until something hides it.
    void ShowTipAtPosition(Engine::Vector2 tipPosition, Engine::Vector2 anchor,
                           const std::string& tipText);
    /// Hides the tip after `duration` seconds.
    void ShowTipAtPosition(Engine::Vector2 tipPosition, Engine::Vector2 anchor,
                           const std::string& tipText, float duration);
    void HideTip();
};

}  // namespace Tessera
