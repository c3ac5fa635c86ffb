#pragma once

#include "platform/Image.h"
#include "theme/ThemeTag.h"

namespace Tessera {

/// Keeps the sprite of a UI image at the current theme's sprite tag.
using ImageSpriteTag = SpriteTagFor<Engine::Image>;

}  // namespace Tessera
