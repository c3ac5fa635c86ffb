#include "platform/Component.h"

#include "platform/Log.h"
#include "platform/Redraw.h"
#include "platform/Scene.h"

namespace Engine {

Transform& Component::GetTransform() const {
    return owner_->GetTransform();
}
Scene& Component::GetScene() const {
    return owner_->GetScene();
}

void Component::OnUpdate(float /*dt*/) {
    GetScene().StopUpdating(this);
}

void Component::SetResting(bool resting) {
    if (resting_ == resting)
        return;
    resting_ = resting;
    GetScene().SyncUpdating(this);
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled)
        return;
    // Set before the scene is told, so IsActiveAndEnabled already gives the new answer while
    // Activate or Deactivate runs.
    enabled_ = enabled;
    Redraw::Mark();
    if (enabled) {
        GetScene().Activate(this);
    } else {
        GetScene().Deactivate(this);
    }
}

void Component::Destroy() {
    GetScene().RequestDestroy(this);
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && owner_->ActiveInHierarchy();
}

double Component::Time() const {
    return GetScene().Time();
}
float Component::DeltaTime() const {
    return GetScene().DeltaTime();
}

void Component::Invoke(std::string name, double delay, std::function<void()> call) {
    if (destroyed_)
        return;
    // The rate of -1.0 can't be confused with a repeating call, since InvokeRepeating passes on
    // only positive rates.
    GetScene().Schedule(this, std::move(name), delay, -1.0, std::move(call));
}

void Component::InvokeRepeating(std::string name, double delay, double rate,
                                std::function<void()> call) {
    if (destroyed_)
        return;
    // Written as a negation so that NaN, which fails the comparison, is refused along with zero
    // and negative rates.
    if (!(rate > 0.0)) {
        Log::Error("InvokeRepeating '" + name + "' needs a positive rate; nothing scheduled");
        return;
    }
    GetScene().Schedule(this, std::move(name), delay, rate, std::move(call));
}

void Component::CancelInvoke(std::string_view name) {
    GetScene().CancelScheduled(this, name, false);
}
void Component::CancelInvoke() {
    GetScene().CancelScheduled(this, {}, true);
}

bool Component::IsInvoking(std::string_view name) const {
    return GetScene().HasScheduled(this, name);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return GetScene().StartRoutine(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    // Only this component's own routines can be stopped through it.
    GetScene().StopRoutineOwnedBy(this, handle);
}

void Component::StopAllRoutines() {
    GetScene().StopRoutinesOf(this);
}

}  // namespace Engine
