#pragma once

#include <algorithm>
#include <bit>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/SceneObject.h"

namespace Engine {

/// The loaded scene: the tree of scene objects, game time, and the frame loop.
///
/// One frame (Step) runs, in this order:
///   1. the input hook (pointer and key events are delivered here);
///   2. OnFirstUpdate of every component that became active before this frame;
///   3. OnUpdate of every active, started component, in attach order;
///   4. routines waiting for the next frame, then delayed calls and routine waits whose time
///      has come, in order of due time (ties in order of request);
///   5. routines waiting for the end of the frame, then the deferred destroys;
///   6. the draw hook, which must not change the scene.
/// Game time advances by the frame's delta (clamped to [0, MaxDeltaTime]) at the start of the
/// frame; everything during the frame reads the same time.
class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    /// The loaded scene: the most recently constructed one that still lives.
    static Scene* Current() { return current_; }

    SceneObject* CreateObject(std::string name, SceneObject* parent = nullptr);
    std::size_t RootCount() const { return roots_.size(); }
    SceneObject* Root(std::size_t index) const { return roots_[index].get(); }

    /// The first object with the name anywhere in the scene, depth first in sibling order.
    SceneObject* Find(std::string_view name, bool includeHidden = false) const;
    /// An object by its full path from a root ("Canvas/Home/Play").
    SceneObject* FindByPath(std::string_view path) const;
    template <class T>
    T* FindComponent(bool includeHidden = false) const;
    template <class T>
    std::vector<T*> FindComponents(bool includeHidden = false) const;

    /// Runs one frame with the given delta time in seconds.
    void Step(float deltaSeconds);

    /// The game time at which the next frame has work to do: Time() or earlier when the next
    /// frame must run (a component starts or updates, a routine waits for a frame, a destroy
    /// is pending), the due time of the first delayed call or routine wait, or
    /// Component::kNeverDue when nothing is due. Input is the platform's to add.
    double NextDue() const;
    /// Time that passes without a frame while nothing is due (a still window asleep): game time
    /// moves on by `seconds`, but not past NextDue(); returns the seconds that passed.
    double PassTime(double seconds);

    double Time() const { return time_; }
    float DeltaTime() const { return deltaTime_; }
    std::uint64_t FrameCount() const { return frame_; }
    float MaxDeltaTime() const { return maxDeltaTime_; }
    void SetMaxDeltaTime(float seconds) { maxDeltaTime_ = seconds; }

    void SetInputHook(std::function<void()> hook) { inputHook_ = std::move(hook); }
    void SetDrawHook(std::function<void()> hook) { drawHook_ = std::move(hook); }

    /// Sends OnAppPause / OnAppQuit to every active component; quitting and going to the
    /// background first call SaveNow (platform/SaveNow.h).
    void SendAppPause(bool paused);
    void SendAppQuit();

    /// True while the destructor takes the scene down (single instances are not created then).
    bool IsTearingDown() const { return tearingDown_; }

    /// Set by a builder that has built every single instance the scene needs: one that
    /// Singleton::Instance() must create afterwards is missing from the scene, which a debug
    /// build says in a warning. Scenes built piecemeal (tests) leave it unset.
    void SetSingletonsBuilt(bool built) { singletonsBuilt_ = built; }
    bool SingletonsBuilt() const { return singletonsBuilt_; }

    /// Number of pending delayed calls and live routines (for tests and benchmarks).
    std::size_t PendingInvokeCount() const;
    std::size_t LiveRoutineCount() const;

private:
    friend class Component;
    friend class SceneObject;
    friend struct WaitSeconds;
    friend struct NextFrame;
    friend struct EndOfFrame;
    friend class Routine;

    // Life-cycle plumbing.
    void Register(Component* c);
    void EnableIfActive(Component* c);
    void Activate(Component* c);
    void Deactivate(Component* c);
    void PropagateActive(SceneObject* obj, bool parentActive);
    void RequestDestroy(SceneObject* obj);
    void RequestDestroy(Component* c);
    void ProcessDestroys();
    void DestroyNow(SceneObject* obj);
    void DestroyNow(Component* c);
    void NotifyDestroyed(SceneObject* obj);
    void NotifyDestroyed(Component* c);
    void FinalizeTree(SceneObject* obj);
    void Unregister(Component* c);
    void StopUpdating(Component* c);
    void SyncUpdating(const Component* c);
    void MarkUpdating(std::uint32_t index, bool on);
    /// The first entry at or after `from` that updates now; `end` when none before it.
    std::size_t NextUpdating(std::size_t from, std::size_t end) const {
        if (from >= end)
            return end;
        std::size_t w = from >> 6;
        std::uint64_t bits = updating_[w] & (~std::uint64_t{0} << (from & 63u));
        while (bits == 0) {
            if (++w >= updating_.size() || (w << 6) >= end)
                return end;
            bits = updating_[w];
        }
        return std::min(end, (w << 6) + static_cast<std::size_t>(std::countr_zero(bits)));
    }
    std::unique_ptr<SceneObject> DetachFromParent(SceneObject* obj);
    void CompactRegistry();

    // Delayed calls.
    struct Scheduled {
        double due = 0;
        double repeat = -1;  // seconds between calls; < 0 for a single call
        std::uint64_t frameAdded = 0;
        Ref<Component> owner;
        std::string name;
        std::function<void()> call;
        std::uint32_t routine = UINT32_MAX;  // a routine wait instead of a call
        std::uint32_t routineGeneration = 0;
        bool live = false;
    };
    struct HeapEntry {
        double due;
        std::uint64_t sequence;
        std::uint32_t slot;
    };
    std::uint32_t AllocScheduled();
    void PushScheduled(std::uint32_t slot);
    void FreeScheduled(std::uint32_t slot);
    void RunDueScheduled();
    void Schedule(Component* owner, std::string name, double delay, double repeat,
                  std::function<void()> call);
    void CancelScheduled(const Component* owner, std::string_view name, bool allNames);
    bool HasScheduled(const Component* owner, std::string_view name) const;

    // Routines.
    struct RoutineRecord {
        Routine::Handle root;
        std::coroutine_handle<> current;
        Ref<Component> owner;
        std::uint32_t generation = 1;
        bool live = false;
        bool running = false;
        bool stopped = false;
        bool finished = false;
    };
    RoutineHandle StartRoutine(Component* owner, Routine routine);
    void StopRoutine(RoutineHandle h);
    void StopRoutineOwnedBy(const Component* owner, RoutineHandle h);
    void StopRoutinesOf(const Component* owner);
    void ResumeRoutine(std::uint32_t index, std::uint32_t generation);
    void FreeRoutine(std::uint32_t index);
    void WaitRoutineSeconds(std::uint32_t index, double seconds);
    void WaitRoutineNextFrame(std::uint32_t index);
    void WaitRoutineEndOfFrame(std::uint32_t index);
    struct Waiter {
        std::uint32_t index;
        std::uint32_t generation;
        std::uint64_t frame;
    };
    void ResumeWaiters(std::vector<Waiter>& list, bool skipThisFrame);

    static inline Scene* current_ = nullptr;
    Scene* previous_ = nullptr;

    std::vector<std::unique_ptr<SceneObject>> roots_;
    std::vector<Component*> registry_;  // every live component in attach order (holes: nullptr)
    std::size_t registryHoles_ = 0;
    // The live components that may have an OnUpdate of their own, in attach order (holes:
    // nullptr); one without leaves at its first update, so a frame visits only the few that do.
    std::vector<Component*> updaters_;
    std::size_t updaterHoles_ = 0;
    // A bit for each entry: whether it is active and started now. Most entries are hidden
    // screens' components; a frame skips them 64 at a time instead of visiting each one.
    std::vector<std::uint64_t> updating_;
    std::vector<Ref<Component>> pendingStart_;
    std::vector<Ref<Component>> startScratch_;
    std::vector<Ref<SceneObject>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;

    std::vector<Scheduled> scheduled_;
    std::vector<std::uint32_t> freeScheduled_;
    std::vector<HeapEntry> heap_;
    std::vector<HeapEntry> deferredScratch_;
    std::uint64_t sequence_ = 0;
    std::size_t liveScheduled_ = 0;

    std::vector<RoutineRecord> routines_;
    std::vector<std::uint32_t> freeRoutines_;
    std::size_t liveRoutines_ = 0;
    std::vector<Waiter> nextFrameWaiters_;
    std::vector<Waiter> endOfFrameWaiters_;
    std::vector<Waiter> waiterScratch_;

    std::function<void()> inputHook_;
    std::function<void()> drawHook_;
    double time_ = 0.0;
    float deltaTime_ = 0.0f;
    float maxDeltaTime_ = 0.25f;
    std::uint64_t frame_ = 0;
    bool tearingDown_ = false;
    bool singletonsBuilt_ = false;
};

template <class T>
T* Scene::FindComponent(bool includeHidden) const {
    for (const auto& root : roots_) {
        if (T* t = root->GetComponentInChildren<T>(includeHidden))
            return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Scene::FindComponents(bool includeHidden) const {
    std::vector<T*> out;
    for (const auto& root : roots_) {
        auto part = root->GetComponentsInChildren<T>(includeHidden);
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

}  // namespace Engine
