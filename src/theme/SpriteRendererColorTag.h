#pragma once

#include "platform/SpriteRenderer.h"
#include "theme/ThemeTag.h"

namespace Tessera {

/// Keeps the colour of a world sprite at the current theme's color tag.
using SpriteRendererColorTag = ColorTagFor<Engine::SpriteRenderer>;

}  // namespace Tessera
