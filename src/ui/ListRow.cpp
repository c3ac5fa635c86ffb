#include "ui/ListRow.h"

#include "platform/Templates.h"
#include "platform/UIRect.h"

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
        const float index = static_cast<float>(object->SiblingIndex());
        if (spacing > 0) {
            rect->SetAnchors({0.5f, 1}, {0.5f, 1});
            rect->SetPivot({0.5f, 1});
        }
        rect->SetAnchoredPosition({0, -index * spacing});
    }
    return object;
}

}  // namespace Tessera
