/*
 * Turns the points of a script into window pixels when a step runs. Resolve returns pixel points
 * as they are and hands others to the resolver registered for their kind, with the step's
 * argument. The table of kinds starts with "object", which leads to ObjectCentre and so to the
 * current scene and camera.
 */
#include "platform/sdl/ScriptPoints.h"

#include <map>

#include "platform/Camera.h"
#include "platform/ClassState.h"
#include "platform/Scene.h"
#include "platform/UIRect.h"

namespace Engine {
namespace {

struct PointKinds final : ClassState {
    std::map<std::string, ScriptPoints::Resolver, std::less<>> kinds;
    // Uses the same Reset that later restores the table, so "object" is there from the first use
    // and again after a reset has dropped the game's kinds.
    PointKinds() { Reset(); }
    void Reset() override {
        kinds.clear();
        kinds["object"] = [](const nlohmann::ordered_json& arg,
                             std::string& error) -> std::optional<Vector2> {
            if (!arg.is_string()) {
                error = "\"object\" wants the path of an object as a string";
                return std::nullopt;
            }
            return ScriptPoints::ObjectCentre(arg.get<std::string>(), error);
        };
    }
};

PointKinds& Kinds() {
    static PointKinds kinds;
    return kinds;
}

}  // namespace

void ScriptPoints::Register(std::string kind, Resolver resolver) {
    Kinds().kinds[std::move(kind)] = std::move(resolver);
}

bool ScriptPoints::Known(std::string_view kind) {
    return Kinds().kinds.find(kind) != Kinds().kinds.end();
}

std::optional<Vector2> ScriptPoints::Resolve(const ScriptPoint& point, std::string& error) {
    if (point.isPixels)
        return point.pixels;
    // Looked up again although the parser checked the kind, since the table can change between
    // loading and playing.
    const auto it = Kinds().kinds.find(point.kind);
    if (it == Kinds().kinds.end()) {
        error = "unknown kind of point \"" + point.kind + "\"";
        return std::nullopt;
    }
    return it->second(point.argument, error);
}

std::optional<Vector2> ScriptPoints::ObjectCentre(std::string_view path, std::string& error) {
    Scene* scene = Scene::Current();
    SceneObject* obj = scene ? scene->FindByPath(path) : nullptr;
    if (obj == nullptr) {
        error = "no object at \"" + std::string(path) + "\"";
        return std::nullopt;
    }
    if (!obj->ActiveInHierarchy()) {
        error = "the object at \"" + std::string(path) + "\" is hidden";
        return std::nullopt;
    }
    Vector3 world = obj->GetTransform().Position();
    // A rectangle's centre need not be the object's origin. A local rectangle from (0, 0) to (100,
    // 40) gives (50, 20), which the transform then carries into the world with its scale and
    // rotation.
    if (const UIRect* rect = obj->Rect()) {
        const Vector2 c = rect->LocalRect().Center();
        world = obj->GetTransform().TransformPoint({c.x, c.y, 0.0f});
    }
    return Camera::WorldToScreen(world);
}

}  // namespace Engine
