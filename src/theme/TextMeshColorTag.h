#pragma once

#include "platform/Text3D.h"
#include "theme/ThemeTag.h"

namespace Tessera {

/// Keeps the colour of a world text at the current theme's color tag.
using TextMeshColorTag = ColorTagFor<Engine::Text3D>;

}  // namespace Tessera
