#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/SceneObject.h"

namespace Support {
class GridAndLoop;
}

namespace Tessera {

/// Spawns a row of a selection list (themes, languages) from its template: named, at scale 1,
/// last in the list, and with a positive spacing hung from the top, one below the other.
/// nullptr when the template is unknown.
Engine::SceneObject* SpawnListRow(std::string_view templateName, Engine::SceneObject* list,
                                  std::string name, float spacing);

/// Makes `content` (a child of a scroll view) a recycling list of `entries` rows of `spacing`
/// height: only as many rows as the window shows plus two are spawned from the template, and
/// `fill(row, entry)` gives a row its entry whenever scrolling moves it. The list opens with
/// entry `selected` in view. nullptr when the template is unknown or no scroll view is above.
Support::GridAndLoop* SpawnRecyclingList(std::string_view templateName,
                                         Engine::SceneObject* content, int entries, float spacing,
                                         int selected,
                                         std::function<void(Engine::SceneObject*, int)> fill);

}  // namespace Tessera
