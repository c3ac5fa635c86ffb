#pragma once

#include "platform/SpriteRenderer.h"
#include "tween/TSAlphaTween.h"

namespace Tessera {

/// Opacity of a world sprite.
class TSSpriteAlpha final : public TSAlphaTween<Engine::SpriteRenderer, TSSpriteAlpha> {};

}  // namespace Tessera
