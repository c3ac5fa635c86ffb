/*
 * Gives the tool reasons fixed integer values from 0 to 3.
 */
#pragma once

namespace Tessera {

enum class ToolReason : int {
    ROTATE_SHAPE = 0,
    CHANGE_SHAPE = 1,
    ADVANCE_HOME_MODE = 2,
    ADVANCE_MODE_RESTART = 3,
};

}  // namespace Tessera
