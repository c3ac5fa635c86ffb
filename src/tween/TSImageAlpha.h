#pragma once

#include "platform/Image.h"
#include "tween/TSAlphaTween.h"

namespace Tessera {

/// Opacity of a UI image.
class TSImageAlpha final : public TSAlphaTween<Engine::Image, TSImageAlpha> {};

}  // namespace Tessera
