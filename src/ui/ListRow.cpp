/*
 * Builds list rows from a registered template, either singly or as the small pool of a recycling
 * list. SpawnRecyclingList uses SpawnListRow for its pool, then hands the content to a GridAndLoop
 * that calls back whenever a row needs an entry.
 */
#include "ui/ListRow.h"

#include <algorithm>
#include <cmath>

#include "platform/ScrollView.h"
#include "platform/Templates.h"
#include "platform/UIRect.h"
#include "support/GridAndLoop.h"

namespace Tessera {

Engine::SceneObject* SpawnListRow(std::string_view templateName, Engine::SceneObject* list,
                                  std::string name, float spacing) {
    Engine::SceneObject* object = Engine::Templates::Spawn(templateName, list);
    if (object == nullptr)
        return nullptr;
    object->SetName(std::move(name));
    object->GetTransform().SetLocalScale(Engine::Vector3::One());
    object->SetAsLastSibling();
    if (Engine::UIRect* rect = object->Rect()) {
        // The row is already last, so its index counts the siblings above it: index 2 with spacing
        // 80 puts it at y = -160.
        const float index = static_cast<float>(object->SiblingIndex());
        // The offset is measured from the top centre only with these anchors and this pivot.
        // Without spacing the template keeps its own.
        if (spacing > 0) {
            rect->SetAnchors({0.5f, 1}, {0.5f, 1});
            rect->SetPivot({0.5f, 1});
        }
        rect->SetAnchoredPosition({0, -index * spacing});
    }
    return object;
}

Support::GridAndLoop* SpawnRecyclingList(std::string_view templateName,
                                         Engine::SceneObject* content, int entries, float spacing,
                                         int selected,
                                         std::function<void(Engine::SceneObject*, int)> fill) {
    // The scroll view must be the direct parent of the content. A spacing of zero or less is
    // refused too, as it divides the window height below.
    Engine::SceneObject* view = content ? content->Parent() : nullptr;
    if (view == nullptr || view->GetComponent<Engine::ScrollView>() == nullptr ||
        view->Rect() == nullptr || spacing <= 0)
        return nullptr;
    const Engine::Vector2 window = view->Rect()->Size();
    // A window 500 high with spacing 120 gives ceil(4.17) + 2 = 7 rows, or only 3 when there are 3
    // entries.
    const int rows = std::min(entries, static_cast<int>(std::ceil(window.y / spacing)) + 2);
    for (int i = 0; i < rows; ++i) {
        Engine::SceneObject* row =
            SpawnListRow(templateName, content, std::string(templateName), 0);
        if (row == nullptr)
            return nullptr;
        row->SetActive(true);
    }
    // A GridAndLoop already on the content is reused, so a second one is not added.
    auto* list = content->GetComponent<Support::GridAndLoop>();
    if (list == nullptr)
        list = content->AddComponent<Support::GridAndLoop>();
    list->cell_x = static_cast<int>(window.x);
    list->cell_y = static_cast<int>(spacing);
    list->ConstraintCount = 1;
    // The callback is set before the entry count and the selection, so it is in place when they
    // take effect.
    list->onInitializeItem = [fill = std::move(fill)](Engine::SceneObject* row, int, int entry) {
        fill(row, entry);
    };
    list->SetDataNum(entries);
    // A negative selection opens the list at entry 0.
    list->SetSelectIndex(std::max(0, selected));
    return list;
}

}  // namespace Tessera
