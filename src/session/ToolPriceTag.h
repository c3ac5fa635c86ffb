#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"

namespace Tessera {

/// Beside a tool button: what a tap costs, the gem price of a paid action, or "Free" while the
/// tool is free (rotation in Advance, where pieces always turn), and on the button a video mark
/// while a video can pay instead. The badge on the button keeps counting the purchases left.
/// Shown only with the flow setting `showPrices`.
class ToolPriceTag : public Engine::Component {
public:
    Engine::Ref<Engine::Text> txtPrice;
    /// The gem beside the price, hidden while the tool is free.
    Engine::Ref<Engine::SceneObject> gemIcon;
    /// On the button: a video can pay for the tool.
    Engine::Ref<Engine::SceneObject> videoMark;
    /// The rotate tool's tag; free while rotation needs no purchase.
    bool rotationTool = false;
    /// The hint's tag: the hint's own price.
    bool hintTool = false;

    /// The text the tag shows now ("35", or the language's "Free").
    std::string PriceText() const;
    /// The gem price of the tag's tool.
    int Price() const;

protected:
    void OnEnabled() override;
    void OnUpdate(float dt) override;
    // It follows changes made in a frame, and a frame that changes something is followed by
    // another, so a still window need not wake for it.
    double UpdateDue() const override { return kNeverDue; }

private:
    static constexpr float kTagWidth = 200.0f;
    static constexpr float kPriceX = 25.0f;
    static constexpr float kPriceWidth = 120.0f;
    void Refresh();
};

}  // namespace Tessera
