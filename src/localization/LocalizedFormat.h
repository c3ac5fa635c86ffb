#pragma once

namespace Tessera {

/// Kept with the tables for the content tools; the game itself does not use it.
enum class LocalizedFormat { SINGLE_FORMAT = 0, DOUBLE_FORMAT = 1 };

}  // namespace Tessera
