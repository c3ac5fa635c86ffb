#pragma once

#include "platform/Image.h"
#include "theme/ThemeTag.h"

namespace Tessera {

/// Keeps the colour of a UI image at the current theme's color tag.
using ImageColorTag = ColorTagFor<Engine::Image>;

}  // namespace Tessera
