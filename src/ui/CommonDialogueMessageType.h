#pragma once

#include <utility>

#include "platform/EnumNames.h"

namespace Tessera {

/// Info shows one confirm button; Confirmation a positive and a negative one.
enum class CommonDialogueMessageType { Info = 0, Confirmation = 1 };

}  // namespace Tessera

template <>
struct Engine::EnumNames<Tessera::CommonDialogueMessageType> {
    static constexpr std::pair<Tessera::CommonDialogueMessageType, const char*> values[] = {
        {Tessera::CommonDialogueMessageType::Info, "Info"},
        {Tessera::CommonDialogueMessageType::Confirmation, "Confirmation"}};
};
