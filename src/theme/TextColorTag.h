#pragma once

#include "platform/Text.h"
#include "theme/ThemeTag.h"

namespace Tessera {

/// Keeps the colour of a UI text at the current theme's color tag.
using TextColorTag = ColorTagFor<Engine::Text>;

}  // namespace Tessera
