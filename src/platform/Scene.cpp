#include "platform/Scene.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/Log.h"
#include "platform/Redraw.h"
#include "platform/SaveNow.h"

namespace Engine {
namespace {

// Due times are sums of frame deltas; this keeps 60 steps of 1/60 s at "one second".
constexpr double kTimeEpsilon = 1e-6;

// The standard heap functions keep the greatest element in front, so "later" serves as their
// less-than and the earliest entry surfaces first. The sequence breaks ties: of two entries due at
// 2.0 with sequences 7 and 8, the one with 7 runs first.
bool Later(const auto& a, const auto& b) {
    return a.due > b.due || (a.due == b.due && a.sequence > b.sequence);
}

}  // namespace

Scene::Scene() : previous_(current_) {
    current_ = this;
}

// The order matters: the whole tree is disabled, then notified, and only then unregistered and
// freed, so hooks still find the other objects in place.
Scene::~Scene() {
    // From here on RequestDestroy ignores its argument; the steps below take everything down
    // themselves.
    tearingDown_ = true;
    for (auto& root : roots_) {
        root->activeSelf_ = false;
        PropagateActive(root.get(), true);
    }
    for (auto& root : roots_)
        NotifyDestroyed(root.get());
    // Coroutine frames still left are destroyed while the objects their locals may refer to exist.
    for (std::uint32_t i = 0; i < routines_.size(); ++i) {
        if (routines_[i].live)
            FreeRoutine(i);
    }
    for (auto& root : roots_)
        FinalizeTree(root.get());
    roots_.clear();
    if (current_ == this)
        current_ = previous_;
}

SceneObject* Scene::CreateObject(std::string name, SceneObject* parent) {
    auto obj = std::make_unique<SceneObject>(*this, std::move(name));
    SceneObject* raw = obj.get();
    Redraw::Mark();
    if (parent != nullptr) {
        raw->parent_ = parent;
        // Copied directly instead of going through PropagateActive: the new object has no
        // components or children to notify yet.
        raw->activeInHierarchy_ = parent->activeInHierarchy_;
        parent->children_.push_back(std::move(obj));
    } else {
        roots_.push_back(std::move(obj));
    }
    return raw;
}

namespace {
SceneObject* FindIn(SceneObject* obj, std::string_view name, bool includeHidden) {
    // A hidden object hides its whole subtree, so the search can stop here without looking at the
    // children.
    if (!includeHidden && !obj->ActiveInHierarchy())
        return nullptr;
    if (obj->Name() == name)
        return obj;
    for (std::size_t i = 0; i < obj->ChildCount(); ++i) {
        if (SceneObject* found = FindIn(obj->Child(i), name, includeHidden))
            return found;
    }
    return nullptr;
}
}  // namespace

SceneObject* Scene::Find(std::string_view name, bool includeHidden) const {
    for (const auto& root : roots_) {
        if (SceneObject* found = FindIn(root.get(), name, includeHidden))
            return found;
    }
    return nullptr;
}

// For "Canvas/Home/Play" the slash is at 6: "Canvas" is matched against the roots and "Home/Play"
// is passed on to SceneObject::FindByPath. Roots may share a name, so a root that lacks the rest
// does not end the search.
SceneObject* Scene::FindByPath(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (const auto& root : roots_) {
        if (root->Name() != first)
            continue;
        if (slash == std::string_view::npos)
            return root.get();
        if (SceneObject* found = root->FindByPath(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// The frame

void Scene::Step(float deltaSeconds) {
    if (!(deltaSeconds >= 0.0f))
        deltaSeconds = 0.0f;  // also catches NaN
    deltaSeconds = std::min(deltaSeconds, maxDeltaTime_);
    ++frame_;
    time_ += deltaSeconds;
    deltaTime_ = deltaSeconds;

    if (inputHook_)
        inputHook_();

    startScratch_.swap(pendingStart_);
    for (const Ref<Component>& ref : startScratch_) {
        Component* c = ref.Get();
        if (c == nullptr || c->started_ || c->destroyed_ || !c->active_)
            continue;
        c->started_ = true;
        SyncUpdating(c);
        c->OnFirstUpdate();
    }
    startScratch_.clear();

    // An update may show or hide a later component: the bits are read afresh after each one.
    const std::size_t count = updaters_.size();
    for (std::size_t i = NextUpdating(0, count); i < count; i = NextUpdating(i + 1, count))
        updaters_[i]->OnUpdate(deltaSeconds);

    ResumeWaiters(nextFrameWaiters_, true);
    RunDueScheduled();
    ResumeWaiters(endOfFrameWaiters_, false);
    ProcessDestroys();
    if (registryHoles_ != 0 || updaterHoles_ != 0)
        CompactRegistry();

    if (drawHook_)
        drawHook_();
}

double Scene::NextDue() const {
    if (!pendingStart_.empty() || !nextFrameWaiters_.empty() || !endOfFrameWaiters_.empty() ||
        !destroyObjects_.empty() || !destroyComponents_.empty())
        return Component::kDueNow;
    // A cancelled call still in the heap only wakes the loop early; that frame drops it.
    double due = heap_.empty() ? Component::kNeverDue : heap_.front().due;
    const std::size_t count = updaters_.size();
    for (std::size_t i = NextUpdating(0, count); i < count && due > time_;
         i = NextUpdating(i + 1, count))
        due = std::min(due, updaters_[i]->UpdateDue());
    return due;
}

double Scene::PassTime(double seconds) {
    if (!(seconds > 0.0))
        return 0.0;
    const double passed = std::min(seconds, std::max(0.0, NextDue() - time_));
    time_ += passed;
    return passed;
}

void Scene::SendAppPause(bool paused) {
    // An app in the background may be ended without another word.
    if (paused)
        SaveNow();
    const std::size_t count = registry_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = registry_[i];
        if (c != nullptr && c->active_)
            c->OnAppPause(paused);
    }
}

void Scene::SendAppQuit() {
    SaveNow();
    const std::size_t count = registry_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = registry_[i];
        if (c != nullptr && c->active_)
            c->OnAppQuit();
    }
}

// ---------------------------------------------------------------------------------------------
// Life-cycle

void Scene::Register(Component* c) {
    c->registryIndex_ = static_cast<std::uint32_t>(registry_.size());
    registry_.push_back(c);
    c->updaterIndex_ = static_cast<std::uint32_t>(updaters_.size());
    updaters_.push_back(c);
    if (updaters_.size() > updating_.size() * 64)
        updating_.push_back(0);
    if (!c->RegisterSelf()) {
        c->rejected_ = true;
        RequestDestroy(c->owner_);
        return;
    }
    c->OnCreated();
    Activate(c);
}

// Goes ahead only if the component's own flag and the owner's place in the hierarchy both allow
// it. The state is complete before OnEnabled, because that hook may hide or destroy things itself.
// A component that has started before is not queued again, so OnFirstUpdate runs once.
void Scene::Activate(Component* c) {
    if (c->active_ || !c->enabled_ || c->rejected_ || c->destroyed_)
        return;
    if (!c->owner_->activeInHierarchy_)
        return;
    c->active_ = true;
    SyncUpdating(c);
    if (!c->started_)
        pendingStart_.emplace_back(c);
    c->OnEnabled();
}

// Stops the component's routines but leaves its delayed calls pending: RunDueScheduled checks for
// a destroyed owner, not for a hidden one. active_ is cleared before OnDisabled, so a nested
// Deactivate returns at once.
void Scene::Deactivate(Component* c) {
    if (!c->active_)
        return;
    c->active_ = false;
    SyncUpdating(c);
    StopRoutinesOf(c);
    c->OnDisabled();
}

void Scene::PropagateActive(SceneObject* obj, bool parentActive) {
    // An object switched off by its own flag stays off when its parent is shown. Its state then
    // does not change, and the walk leaves the subtree below it alone.
    const bool now = parentActive && obj->activeSelf_;
    if (now == obj->activeInHierarchy_)
        return;
    obj->activeInHierarchy_ = now;
    // Index loops: handlers may add components or children while we walk. If a handler flips
    // this object back, its own propagation has already put everything in order.
    for (std::size_t i = 0; i < obj->components_.size(); ++i) {
        if (obj->activeInHierarchy_ != now)
            return;
        Component* c = obj->components_[i].get();
        if (now) {
            Activate(c);
        } else {
            Deactivate(c);
        }
    }
    for (std::size_t i = 0; i < obj->children_.size(); ++i) {
        if (obj->activeInHierarchy_ != now)
            return;
        PropagateActive(obj->children_[i].get(), now);
    }
}

void Scene::RequestDestroy(SceneObject* obj) {
    if (obj == nullptr || obj->destroyPending_ || tearingDown_)
        return;
    obj->destroyPending_ = true;
    destroyObjects_.emplace_back(obj);
}

// There is no pending flag as for objects, so a component can be queued twice; ProcessDestroys
// therefore looks up each reference again before use.
void Scene::RequestDestroy(Component* c) {
    if (c == nullptr || c->destroyed_ || tearingDown_)
        return;
    destroyComponents_.emplace_back(c);
}

void Scene::ProcessDestroys() {
    // A destroy hook may destroy more; keep going until nothing is left.
    std::vector<Ref<SceneObject>> objects;
    std::vector<Ref<Component>> components;
    // Each round works on swapped-out lists, so requests made by hooks go into the members and
    // form the next round without disturbing the loops. Within a round objects go before
    // components.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        objects.swap(destroyObjects_);
        components.swap(destroyComponents_);
        for (const auto& ref : objects) {
            if (SceneObject* obj = ref.Get())
                DestroyNow(obj);
        }
        for (const auto& ref : components) {
            if (Component* c = ref.Get())
                DestroyNow(c);
        }
        objects.clear();
        components.clear();
    }
}

// Every step covers the whole subtree before the next begins. FinalizeTree must come before the
// detach, since registry_ and updaters_ hold raw pointers that would otherwise outlive the
// components.
void Scene::DestroyNow(SceneObject* obj) {
    Redraw::Mark();
    // Hiding first gives every active component its OnDisabled.
    obj->activeSelf_ = false;
    PropagateActive(obj, obj->parent_ == nullptr || obj->parent_->activeInHierarchy_);
    NotifyDestroyed(obj);
    FinalizeTree(obj);
    DetachFromParent(obj);  // the returned owner frees the subtree here
}

void Scene::DestroyNow(Component* c) {
    Redraw::Mark();
    Deactivate(c);
    NotifyDestroyed(c);
    Unregister(c);
    auto& list = c->owner_->components_;
    // The position is looked up only now, because the hooks above may have changed the owner's
    // component list.
    auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
    if (it != list.end())
        list.erase(it);
}

// Parents are notified before children. The index loops also reach components and children that a
// hook appends during the walk.
void Scene::NotifyDestroyed(SceneObject* obj) {
    for (std::size_t i = 0; i < obj->components_.size(); ++i) {
        NotifyDestroyed(obj->components_[i].get());
    }
    for (std::size_t i = 0; i < obj->children_.size(); ++i) {
        NotifyDestroyed(obj->children_[i].get());
    }
}

void Scene::NotifyDestroyed(Component* c) {
    if (c->destroyed_)
        return;
    // Set before the hooks, so a component reached a second time is not notified twice, and so
    // that Activate refuses it from now on.
    c->destroyed_ = true;
    StopRoutinesOf(c);
    CancelScheduled(c, {}, true);
    if (!c->rejected_) {
        c->UnregisterSelf();
        c->OnDestroyed();
    }
}

// Calls no component hooks, so plain range loops do here. For components already notified it
// mostly repeats finished work: Unregister and the cancel calls return early once their index or
// counter is cleared.
void Scene::FinalizeTree(SceneObject* obj) {
    // Whatever a destroy hook added to the subtree goes too, without hooks.
    for (auto& c : obj->components_) {
        c->destroyed_ = true;
        c->active_ = false;
        SyncUpdating(c.get());
        StopRoutinesOf(c.get());
        CancelScheduled(c.get(), {}, true);
        Unregister(c.get());
    }
    for (auto& child : obj->children_)
        FinalizeTree(child.get());
}

namespace {
// Leaves a hole instead of erasing, which keeps the other components' indices valid. UINT32_MAX
// marks a component that has already left, so a second call does nothing.
void Leave(std::vector<Component*>& list, std::size_t& holes, std::uint32_t& index) {
    if (index == UINT32_MAX)
        return;
    list[index] = nullptr;
    index = UINT32_MAX;
    ++holes;
}

// Closes the holes once they are a quarter of the list (true when it did): the loops skip holes,
// and closing them at every destroy (a tween ends every few frames) would walk thousands of
// entries each time.
bool Compact(std::vector<Component*>& list, std::size_t& holes, std::uint32_t Component::*index) {
    // With 100 entries, 24 holes are left alone (96 < 100) and 25 trigger the pass.
    if (holes == 0 || holes * 4 < list.size())
        return false;
    std::size_t out = 0;
    for (Component* c : list) {
        if (c != nullptr) {
            // Survivors slide forward in their old order, so attach order is kept, and each learns
            // its new index. The write position never passes the read position, so one list is
            // enough.
            c->*index = static_cast<std::uint32_t>(out);
            list[out++] = c;
        }
    }
    list.resize(out);
    holes = 0;
    return true;
}
}  // namespace

void Scene::Unregister(Component* c) {
    Leave(registry_, registryHoles_, c->registryIndex_);
    StopUpdating(c);
}

void Scene::StopUpdating(Component* c) {
    if (c->updaterIndex_ != UINT32_MAX)
        MarkUpdating(c->updaterIndex_, false);
    Leave(updaters_, updaterHoles_, c->updaterIndex_);
}

void Scene::SyncUpdating(const Component* c) {
    if (c->updaterIndex_ != UINT32_MAX)
        MarkUpdating(c->updaterIndex_, c->active_ && c->started_ && !c->resting_);
}

void Scene::MarkUpdating(std::uint32_t index, bool on) {
    const std::uint64_t bit = std::uint64_t{1} << (index & 63u);
    std::uint64_t& word = updating_[index >> 6];
    word = on ? word | bit : word & ~bit;
}

void Scene::CompactRegistry() {
    Compact(registry_, registryHoles_, &Component::registryIndex_);
    if (Compact(updaters_, updaterHoles_, &Component::updaterIndex_)) {
        updating_.assign((updaters_.size() + 63) / 64, 0);
        for (std::size_t i = 0; i < updaters_.size(); ++i)
            SyncUpdating(updaters_[i]);
    }
}

// Hands ownership to the caller: DestroyNow drops the result and so frees the subtree, while
// SceneObject::SetParent keeps it and inserts it elsewhere. parent_ is left as it was.
std::unique_ptr<SceneObject> Scene::DetachFromParent(SceneObject* obj) {
    auto& list = obj->parent_ != nullptr ? obj->parent_->children_ : roots_;
    auto it =
        std::find_if(list.begin(), list.end(), [obj](const auto& p) { return p.get() == obj; });
    if (it == list.end())
        return nullptr;
    std::unique_ptr<SceneObject> owned = std::move(*it);
    list.erase(it);
    return owned;
}

// ---------------------------------------------------------------------------------------------
// Delayed calls

std::uint32_t Scene::AllocScheduled() {
    if (!freeScheduled_.empty()) {
        const std::uint32_t slot = freeScheduled_.back();
        freeScheduled_.pop_back();
        return slot;
    }
    scheduled_.emplace_back();
    return static_cast<std::uint32_t>(scheduled_.size() - 1);
}

void Scene::PushScheduled(std::uint32_t slot) {
    heap_.push_back({scheduled_[slot].due, ++sequence_, slot});
    std::push_heap(heap_.begin(), heap_.end(),
                   [](const HeapEntry& a, const HeapEntry& b) { return Later(a, b); });
}

// Only for a slot whose heap entry has been popped. If a slot were reused while an old entry still
// pointed to it, that entry could fire the new call at the wrong time.
void Scene::FreeScheduled(std::uint32_t slot) {
    Scheduled& s = scheduled_[slot];
    s.live = false;
    s.call = nullptr;
    s.owner.Reset();
    s.routine = UINT32_MAX;
    freeScheduled_.push_back(slot);
}

// A negative repeat means a single call, and a repeat of 0 runs once per frame. A delay of 0 or
// less is due at once, but frameAdded holds it back until a later frame.
void Scene::Schedule(Component* owner, std::string name, double delay, double repeat,
                     std::function<void()> call) {
    const std::uint32_t slot = AllocScheduled();
    Scheduled& s = scheduled_[slot];
    s.due = time_ + std::max(0.0, delay);
    s.repeat = repeat;
    s.frameAdded = frame_;
    s.owner = owner;
    s.name = std::move(name);
    s.call = std::move(call);
    s.routine = UINT32_MAX;
    s.live = true;
    ++owner->pendingInvokes_;
    ++liveScheduled_;
    PushScheduled(slot);
}

// Marks matches dead but does not free their slots, since heap_ still refers to them;
// RunDueScheduled frees each one when its entry comes up. Routine waits share the table and are
// passed over.
void Scene::CancelScheduled(const Component* owner, std::string_view name, bool allNames) {
    if (owner->pendingInvokes_ == 0)
        return;
    for (Scheduled& s : scheduled_) {
        if (!s.live || s.routine != UINT32_MAX || s.owner.Get() != owner)
            continue;
        if (!allNames && s.name != name)
            continue;
        s.live = false;
        // Releases the captures now instead of at the due time. A repeating call that cancels
        // itself is not destroyed while running, because RunDueScheduled holds it in a local.
        s.call = nullptr;
        --liveScheduled_;
        if (Component* c = s.owner.Get())
            --c->pendingInvokes_;
    }
}

// Seen from inside the call itself, a single call no longer counts as pending, because its slot is
// freed first, while a repeating one still does.
bool Scene::HasScheduled(const Component* owner, std::string_view name) const {
    if (owner->pendingInvokes_ == 0)
        return false;
    for (const Scheduled& s : scheduled_) {
        if (s.live && s.routine == UINT32_MAX && s.owner.Get() == owner && s.name == name) {
            return true;
        }
    }
    return false;
}

// Pops due entries in order until the front one lies in the future. Entries that must wait for
// another frame go to deferredScratch_ and return to the heap after the loop; pushed back at once,
// they would still be due and the loop would not end.
void Scene::RunDueScheduled() {
    auto later = [](const HeapEntry& a, const HeapEntry& b) { return Later(a, b); };
    deferredScratch_.clear();
    while (!heap_.empty() && heap_.front().due <= time_ + kTimeEpsilon) {
        std::pop_heap(heap_.begin(), heap_.end(), later);
        const HeapEntry entry = heap_.back();
        heap_.pop_back();
        const std::uint32_t slot = entry.slot;
        Scheduled& s = scheduled_[slot];
        if (!s.live) {
            FreeScheduled(slot);
            continue;
        }
        if (s.frameAdded == frame_) {
            // Requested during this frame: it runs in a later one.
            deferredScratch_.push_back(entry);
            continue;
        }
        if (s.routine != UINT32_MAX) {
            const std::uint32_t index = s.routine;
            const std::uint32_t generation = s.routineGeneration;
            // The slot is released before resuming, so the routine can take it again for its next
            // wait. Index and generation were copied out because FreeScheduled clears the routine
            // field.
            --liveScheduled_;
            FreeScheduled(slot);
            ResumeRoutine(index, generation);
            continue;
        }
        Component* owner = s.owner.Get();
        if (owner == nullptr || owner->destroyed_) {
            --liveScheduled_;
            FreeScheduled(slot);
            continue;
        }
        // The call may schedule more (growing scheduled_), so it is moved out while it runs.
        std::function<void()> call = std::move(s.call);
        // A single call is fully retired before it runs, so it can schedule itself again under the
        // same name without being mixed up with its old entry.
        if (s.repeat < 0.0) {
            --owner->pendingInvokes_;
            --liveScheduled_;
            FreeScheduled(slot);
            call();
            continue;
        }
        call();
        Scheduled& again = scheduled_[slot];
        if (!again.live) {  // cancelled by its own call
            FreeScheduled(slot);
            continue;
        }
        again.call = std::move(call);
        // Adds to the old due time, not to the current time, so the rhythm does not drift. With a
        // repeat of 0.1 and a call due at 1.0 that runs at 1.2, the next is due at 1.1 and runs in
        // the following frame, catching up one call per frame.
        again.due += again.repeat;
        again.frameAdded = frame_;  // at most one call per frame, even after a long stall
        deferredScratch_.push_back({again.due, ++sequence_, slot});
    }
    for (const HeapEntry& e : deferredScratch_) {
        heap_.push_back(e);
        std::push_heap(heap_.begin(), heap_.end(), later);
    }
}

std::size_t Scene::PendingInvokeCount() const {
    return liveScheduled_;
}

// ---------------------------------------------------------------------------------------------
// Routines

RoutineHandle Scene::StartRoutine(Component* owner, Routine routine) {
    if (!owner->IsActiveAndEnabled() || owner->destroyed_) {
        Log::Warning("A routine was not started: '" + owner->owner_->Path() + "' is hidden");
        return {};
    }
    // From here the record owns the coroutine frame, and FreeRoutine is what destroys it.
    Routine::Handle h = routine.Release();
    if (!h)
        return {};
    std::uint32_t index;
    if (!freeRoutines_.empty()) {
        index = freeRoutines_.back();
        freeRoutines_.pop_back();
    } else {
        routines_.emplace_back();
        index = static_cast<std::uint32_t>(routines_.size() - 1);
    }
    RoutineRecord& r = routines_[index];
    r.root = h;
    r.current = h;
    r.owner = owner;
    r.live = true;
    r.running = false;
    r.stopped = false;
    r.finished = false;
    h.promise().scene = this;
    h.promise().record = index;
    ++liveRoutines_;
    ++owner->liveRoutines_;
    // Built before resuming: the first stretch of the routine runs right here and may grow
    // routines_, which leaves r dangling, or finish, which makes the returned handle stale
    // already.
    const RoutineHandle handle{index, r.generation};
    ResumeRoutine(index, r.generation);
    return handle;
}

namespace {

std::string RoutineOwnerPath(const auto& record) {
    const Component* owner = record.owner.Get();
    return owner != nullptr && owner->Owner() != nullptr ? "routine of " + owner->Owner()->Path()
                                                         : std::string("routine");
}

}  // namespace

void Scene::ResumeRoutine(std::uint32_t index, std::uint32_t generation) {
    if (index >= routines_.size())
        return;
    RoutineRecord& r = routines_[index];
    if (!r.live || r.generation != generation || r.stopped || r.running)
        return;
    if (r.owner.Get() == nullptr) {
        FreeRoutine(index);
        return;
    }
    r.running = true;
    std::coroutine_handle<> h = r.current;
    try {
        h.resume();
    } catch (const std::exception& e) {
        Log::Exception(std::string("A routine ended with an exception: ") + e.what(),
                       RoutineOwnerPath(routines_[index]));
        routines_[index].finished = true;
    } catch (...) {
        Log::Exception("A routine ended with an exception", RoutineOwnerPath(routines_[index]));
        routines_[index].finished = true;
    }
    RoutineRecord& after = routines_[index];  // the vector may have grown meanwhile
    after.running = false;
    if (after.finished || after.stopped)
        FreeRoutine(index);
}

void Scene::FreeRoutine(std::uint32_t index) {
    RoutineRecord& r = routines_[index];
    if (!r.live)
        return;
    if (Component* owner = r.owner.Get())
        --owner->liveRoutines_;
    Routine::Handle root = r.root;
    r.root = {};
    r.current = {};
    r.owner.Reset();
    r.live = false;
    ++r.generation;
    freeRoutines_.push_back(index);
    --liveRoutines_;
    if (root)
        root.destroy();  // nested routines go with their parents' frames
}

void Scene::StopRoutine(RoutineHandle h) {
    if (h.index >= routines_.size())
        return;
    RoutineRecord& r = routines_[h.index];
    if (!r.live || r.generation != h.generation)
        return;
    r.stopped = true;
    // A routine that stops itself ends at its next wait.
    if (!r.running)
        FreeRoutine(h.index);
}

// Ignores a handle whose routine belongs to another component, so one component cannot stop
// another's routine through this call.
void Scene::StopRoutineOwnedBy(const Component* owner, RoutineHandle h) {
    if (h.index >= routines_.size())
        return;
    const RoutineRecord& r = routines_[h.index];
    if (r.live && r.generation == h.generation && r.owner.Get() == owner)
        StopRoutine(h);
}

void Scene::StopRoutinesOf(const Component* owner) {
    if (owner->liveRoutines_ == 0)
        return;
    for (std::uint32_t i = 0; i < routines_.size(); ++i) {
        RoutineRecord& r = routines_[i];
        if (r.live && r.owner.Get() == owner)
            StopRoutine({i, r.generation});
    }
}

// Shares the delayed-call table but does not count in pendingInvokes_, which covers named calls
// only. If the routine is stopped meanwhile, the entry stays until it is due, and the generation
// check then makes the resume a no-op.
void Scene::WaitRoutineSeconds(std::uint32_t index, double seconds) {
    const std::uint32_t slot = AllocScheduled();
    Scheduled& s = scheduled_[slot];
    s.due = time_ + std::max(0.0, seconds);
    s.repeat = -1;
    s.frameAdded = frame_;
    s.owner = routines_[index].owner;
    s.name.clear();
    s.call = nullptr;
    s.routine = index;
    s.routineGeneration = routines_[index].generation;
    s.live = true;
    ++liveScheduled_;
    PushScheduled(slot);
}

void Scene::WaitRoutineNextFrame(std::uint32_t index) {
    nextFrameWaiters_.push_back({index, routines_[index].generation, frame_});
}

void Scene::WaitRoutineEndOfFrame(std::uint32_t index) {
    endOfFrameWaiters_.push_back({index, routines_[index].generation, frame_});
}

void Scene::ResumeWaiters(std::vector<Waiter>& list, bool skipThisFrame) {
    if (list.empty())
        return;
    // Waits requested while we resume land in `list` again, for the next round.
    waiterScratch_.clear();
    waiterScratch_.swap(list);
    for (const Waiter& w : waiterScratch_) {
        // A wait requested in frame 10 carries 10 and is kept in frame 10, then resumed in frame
        // 11. End-of-frame waits pass false and resume in the frame that requested them.
        if (skipThisFrame && w.frame == frame_) {
            list.push_back(w);
        } else {
            ResumeRoutine(w.index, w.generation);
        }
    }
    waiterScratch_.clear();
}

std::size_t Scene::LiveRoutineCount() const {
    return liveRoutines_;
}

}  // namespace Engine
