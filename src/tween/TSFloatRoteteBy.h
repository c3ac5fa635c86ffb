#pragma once

#include "platform/Image.h"
#include "tween/TSAlphaTween.h"

namespace Tessera {

/// Opacity of a UI image, exactly as TSImageAlpha (despite its name it turns nothing).
class TSFloatRoteteBy final : public TSAlphaTween<Engine::Image, TSFloatRoteteBy> {};

}  // namespace Tessera
