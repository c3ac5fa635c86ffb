#pragma once

namespace Tessera {

/// How one pass of a repeating tween follows the previous one.
enum class LoopType {
    PingPong = 0,  // start and end swap, so the next pass runs backwards
    Loop = 1,      // the next pass runs again from the start
};

}  // namespace Tessera
