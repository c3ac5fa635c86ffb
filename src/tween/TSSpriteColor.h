#pragma once

#include "platform/SpriteRenderer.h"
#include "tween/TSColorTween.h"

namespace Tessera {

/// Colour of a world sprite.
class TSSpriteColor final : public TSColorTween<Engine::SpriteRenderer, TSSpriteColor> {};

}  // namespace Tessera
