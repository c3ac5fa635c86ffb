#pragma once

#include "platform/UIGroup.h"
#include "tween/TSWidgetFloatTween.h"

namespace Tessera {

/// Opacity of a UI group.
class TSCanvasGroupAlpha final
    : public TSWidgetFloatTween<Engine::UIGroup, TSCanvasGroupAlpha, &Engine::UIGroup::SetAlpha> {};

}  // namespace Tessera
