#pragma once

#include "platform/SpriteRenderer.h"
#include "theme/ThemeTag.h"

namespace Tessera {

/// Keeps the sprite of a world sprite at the current theme's sprite tag.
using SpriteRendererSpriteTag = SpriteTagFor<Engine::SpriteRenderer>;

}  // namespace Tessera
