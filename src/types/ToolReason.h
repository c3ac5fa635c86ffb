#pragma once

#include <utility>

#include "platform/EnumNames.h"

namespace Tessera {

enum class ToolReason : int {
    ROTATE_SHAPE = 0,
    CHANGE_SHAPE = 1,
    ADVANCE_HOME_MODE = 2,
    ADVANCE_MODE_RESTART = 3,
    /// Where the best placement of the tray goes.
    HINT = 4,
};

}  // namespace Tessera

template <>
struct Engine::EnumNames<Tessera::ToolReason> {
    static constexpr std::pair<Tessera::ToolReason, const char*> values[] = {
        {Tessera::ToolReason::ROTATE_SHAPE, "ROTATE_SHAPE"},
        {Tessera::ToolReason::CHANGE_SHAPE, "CHANGE_SHAPE"},
        {Tessera::ToolReason::ADVANCE_HOME_MODE, "ADVANCE_HOME_MODE"},
        {Tessera::ToolReason::ADVANCE_MODE_RESTART, "ADVANCE_MODE_RESTART"},
        {Tessera::ToolReason::HINT, "HINT"}};
};
