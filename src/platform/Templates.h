#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

class SceneObject;

/// Builders of object trees by name (a list row, a cell, an icon). Spawning runs
/// the builder, which creates a fresh tree under the parent; there is no generic copy of
/// components. Registrations are world state: ClassState::ResetAll() clears them.
class Templates {
public:
    using Builder = std::function<SceneObject*(SceneObject* parent)>;

    /// Registers a builder; a second registration under the name replaces the first.
    static void Register(std::string name, Builder builder);
    static bool Has(std::string_view name);
    /// The new object, always placed under `parent` (nullptr: a root). An unknown name or a
    /// builder that makes nothing logs an error and gives nullptr.
    static SceneObject* Spawn(std::string_view name, SceneObject* parent);
};

}  // namespace Engine
