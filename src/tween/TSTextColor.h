#pragma once

#include "platform/Text.h"
#include "tween/TSColorTween.h"

namespace Tessera {

/// Colour of a UI text.
class TSTextColor final : public TSColorTween<Engine::Text, TSTextColor> {};

}  // namespace Tessera
