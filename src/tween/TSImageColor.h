#pragma once

#include "platform/Image.h"
#include "tween/TSColorTween.h"

namespace Tessera {

/// Colour of a UI image.
class TSImageColor final : public TSColorTween<Engine::Image, TSImageColor> {};

}  // namespace Tessera
