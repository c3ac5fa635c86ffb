#pragma once

#include "platform/Image.h"
#include "tween/TSWidgetFloatTween.h"

namespace Tessera {

/// Fill amount of a UI image.
class TSImageFillAmount final
    : public TSWidgetFloatTween<Engine::Image, TSImageFillAmount, &Engine::Image::SetFillAmount> {};

}  // namespace Tessera
