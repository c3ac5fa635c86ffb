#pragma once

#include "platform/Text.h"
#include "tween/TSAlphaTween.h"

namespace Tessera {

/// Opacity of a UI text.
class TSTextAlpha final : public TSAlphaTween<Engine::Text, TSTextAlpha> {};

}  // namespace Tessera
