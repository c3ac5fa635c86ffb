/*
 * Builds the toast from the look in the FlowingTips asset: a plate with a label stretched over it,
 * and a FlowingTipsScript that is handed both. It also registers a check of that asset and the
 * dump member that reports the toast's text.
 */
#include "app/FlowingTipsLayout.h"

#include "platform/Assets.h"
#include "platform/Image.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "platform/UIRect.h"
#include "platform/sdl/AssetChecks.h"
#include "platform/sdl/StateDump.h"
#include "shell/FlowingTipsScript.h"

namespace Tessera {

Engine::SceneObject* FlowingTipsLayout::Build(Engine::SceneObject* parent) {
    // The check loads the record and throws the result away; loading it is the whole test.
    Engine::AssetChecks::Register(
        "FlowingTips", [] { (void)Engine::Assets::LoadRecord<FlowingTipsLook>("FlowingTips"); });
    const auto look = Engine::Assets::LoadRecord<FlowingTipsLook>("FlowingTips");

    // The anchor sits at the resting height, so the script's own (0, 0) start is that height.
    Engine::SceneObject* toast = parent->GetScene().CreateObject("FlowingTips", parent);
    auto* rect = toast->AddComponent<Engine::UIRect>();
    // Both anchors are the same point, so the plate keeps its own size on every screen. A resting
    // height of 0.3 in a parent 1920 high puts it 576 above the bottom.
    rect->SetAnchors({0.5f, look.restingHeight}, {0.5f, look.restingHeight});
    rect->SetSize(look.plateSize);
    auto* plate = toast->AddComponent<Engine::Image>();
    plate->SetPointerTarget(false);
    Engine::SceneObject* label = parent->GetScene().CreateObject("Text", toast);
    label->AddComponent<Engine::UIRect>()->Stretch();
    auto* text = label->AddComponent<Engine::Text>();
    text->SetFontSize(look.fontSize);

    auto* tips = toast->AddComponent<FlowingTipsScript>();
    tips->flowingTips = text;
    tips->flowingTipRectTransform = rect;
    tips->plate = plate;
    tips->textColor = look.textColor;
    tips->plateColor = look.plateColor;
    toast->SetActive(false);

    Engine::Ref<FlowingTipsScript> ref = tips;
    Engine::StateDump::Register("toast", [ref] {
        // The Ref is tested first, so a dump taken after the toast has gone gives null, the same
        // as when no text is shown.
        const std::string shown = ref ? ref->ShownText() : std::string();
        return shown.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(shown);
    });
    return toast;
}

}  // namespace Tessera
