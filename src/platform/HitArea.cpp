/*
 * Answers which hit area lies under a world point from a cached list of world rectangles. Areas
 * add and remove themselves as components are created and destroyed, and each such change or a new
 * size marks the cache stale. A query first brings the cache up to date, in full or just for moved
 * objects, then scans it in creation order. The registry holds plain pointers and owns no area.
 */
#include "platform/HitArea.h"

#include <algorithm>
#include <vector>

#include "platform/ClassState.h"
#include "platform/Scene.h"
#include "platform/UIRect.h"

namespace Engine {
namespace {

struct Entry {
    Rect world;
    HitArea* area;
    const SceneObject* owner;
    std::uint32_t version;  // of the owner's world values the rectangle was worked out from
};

struct Registry final : ClassState {
    std::vector<HitArea*> areas;
    std::vector<Entry> cache;
    bool stale = true;
    const Scene* cachedScene = nullptr;
    std::uint64_t generation = 0;  // of the transforms when the cache was last brought up to date
    void Reset() override {
        areas.clear();
        cache.clear();
        stale = true;
        cachedScene = nullptr;
    }
};

Registry& Areas() {
    static Registry registry;
    return registry;
}

Entry Fresh(HitArea* a) {
    // Worked out before the version is read: reading the world values settles it.
    const Rect world = a->WorldRect();
    return {world, a, a->Owner(), a->Owner()->GetTransform().WorldVersion()};
}

void Rebuild(Registry& r, const Scene* scene) {
    r.cache.clear();
    r.cache.reserve(r.areas.size());
    for (HitArea* a : r.areas)
        r.cache.push_back(Fresh(a));
    r.stale = false;
    r.cachedScene = scene;
    r.generation = Transform::Generation();
}

// Some transform has changed: only the areas whose own world values did are worked out again.
void Refresh(Registry& r) {
    for (Entry& e : r.cache) {
        if (e.version != e.owner->GetTransform().WorldVersion())
            e = Fresh(e.area);
    }
    r.generation = Transform::Generation();
}

}  // namespace

// The offset is the rectangle's centre: size (4, 2) with offset (1, 0) gives x = -1, y = -1, width
// 4, height 2. While a UIRect is followed, size and offset are ignored; without one they apply
// even if no size was set.
Rect HitArea::LocalRect() const {
    if (!ownSize_) {
        if (const UIRect* rect = Owner()->Rect())
            return rect->LocalRect();
    }
    return {offset_.x - size_.x * 0.5f, offset_.y - size_.y * 0.5f, size_.x, size_.y};
}

void HitArea::SetSize(Vector2 size) {
    size_ = size;
    ownSize_ = true;
    HitAreas::Invalidate();
}

void HitArea::SetOffset(Vector2 offset) {
    offset_ = offset;
    HitAreas::Invalidate();
}

void HitArea::UseRect() {
    ownSize_ = false;
    HitAreas::Invalidate();
}

// Takes the smallest and largest coordinates of the four transformed corners. A 2 by 2 square
// turned by 45 degrees yields bounds of about 2.83 by 2.83, so points just outside the turned
// shape can still hit.
Rect HitArea::WorldRect() const {
    const Rect local = LocalRect();
    const Transform& t = Owner()->GetTransform();
    const Vector3 corners[4] = {
        t.TransformPoint({local.x, local.y, 0}),
        t.TransformPoint({local.x + local.width, local.y, 0}),
        t.TransformPoint({local.x, local.y + local.height, 0}),
        t.TransformPoint({local.x + local.width, local.y + local.height, 0}),
    };
    float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
    for (const Vector3& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

void HitArea::OnCreated() {
    Areas().areas.push_back(this);
    HitAreas::Invalidate();
}

void HitArea::OnDestroyed() {
    std::erase(Areas().areas, this);
    HitAreas::Invalidate();
}

HitArea* HitAreas::FirstAt(Vector2 world) {
    Registry& r = Areas();
    const Scene* scene = Scene::Current();
    // Staleness must be checked before the generation: after an area is destroyed the cache still
    // holds its pointer, which Refresh would follow, whereas Rebuild starts again from the live
    // list.
    if (r.stale || r.cachedScene != scene)
        Rebuild(r, scene);
    else if (r.generation != Transform::Generation())
        Refresh(r);
    for (const Entry& e : r.cache) {
        if (e.world.Contains(world) && e.owner->ActiveInHierarchy() && e.area->IsEnabled()) {
            return e.area;
        }
    }
    return nullptr;
}

void HitAreas::Invalidate() {
    Areas().stale = true;
}

std::size_t HitAreas::Count() {
    return Areas().areas.size();
}

}  // namespace Engine
