#pragma once

#include <utility>

#include "platform/EnumNames.h"

namespace Tessera {

/// Whether the consent dialogue must be shown.
enum class ConsentSelection { NotRequired = 0, RequiredAll = 1 };

}  // namespace Tessera

template <>
struct Engine::EnumNames<Tessera::ConsentSelection> {
    static constexpr std::pair<Tessera::ConsentSelection, const char*> values[] = {
        {Tessera::ConsentSelection::NotRequired, "NotRequired"},
        {Tessera::ConsentSelection::RequiredAll, "RequiredAll"}};
};
