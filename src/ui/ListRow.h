#pragma once

#include <string>
#include <string_view>

#include "platform/SceneObject.h"

namespace Tessera {

/// Spawns a row of a selection list (themes, languages) from its template: named, at scale 1,
/// last in the list, and with a positive spacing hung from the top, one below the other.
/// nullptr when the template is unknown.
Engine::SceneObject* SpawnListRow(std::string_view templateName, Engine::SceneObject* list,
                                  std::string name, float spacing);

}  // namespace Tessera
