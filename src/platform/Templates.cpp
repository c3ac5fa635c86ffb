/*
 * Keeps a table from names to builder functions in one static object, created on first use, and
 * runs an entry on demand to make an object tree. Spawning looks the name up, calls a copy of the
 * function, then checks what it made and where it was placed.
 */
#include "platform/Templates.h"

#include <map>

#include "platform/ClassState.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"

namespace Engine {
namespace {

struct Registry final : ClassState {
    std::map<std::string, Templates::Builder, std::less<>> builders;
    void Reset() override { builders.clear(); }
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

void Templates::Register(std::string name, Builder builder) {
    TheRegistry().builders[std::move(name)] = std::move(builder);
}

bool Templates::Has(std::string_view name) {
    const auto& builders = TheRegistry().builders;
    return builders.find(name) != builders.end();
}

SceneObject* Templates::Spawn(std::string_view name, SceneObject* parent) {
    const auto& builders = TheRegistry().builders;
    auto it = builders.find(name);
    // Calling an empty std::function would throw, so an empty builder counts as an unknown name.
    if (it == builders.end() || !it->second) {
        Log::Error("Templates: no template named \"" + std::string(name) + "\"");
        return nullptr;
    }
    // Copy the builder: it may register templates itself while it runs.
    const Builder builder = it->second;
    SceneObject* made = builder(parent);
    if (made == nullptr) {
        Log::Error("Templates: the template \"" + std::string(name) + "\" made no object");
        return nullptr;
    }
    // A builder may ignore the parent it was handed.
    if (made->Parent() != parent)
        made->SetParent(parent);
    return made;
}

}  // namespace Engine
