#include "session/ToolButtonLook.h"

#include "platform/SceneObject.h"
#include "theme/ImageColorTag.h"

namespace Tessera {

void ToolButtonLook::Tint(Engine::Image& circle, bool unlimited) const {
    const std::string& tag = unlimited ? unlimitedCircleColorTag : countedCircleColorTag;
    auto* themed = circle.Owner()->GetComponent<ImageColorTag>();
    if (tag.empty()) {
        // A tag left from a tinted state would paint over the fixed colour on a theme change.
        if (themed != nullptr)
            themed->SetEnabled(false);
        circle.SetColor(unlimited ? unlimitedCircleColor : countedCircleColor);
    } else if (themed == nullptr) {
        circle.Owner()->AddComponent<ImageColorTag>(tag);
    } else {
        themed->SetEnabled(true);
        themed->SetColorTag(tag);
    }
}

}  // namespace Tessera
