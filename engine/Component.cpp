/*
 * Gives behaviours their access to the owning object and forwards routines and timed calls to the
 * runtime's schedulers. The schedulers receive this component along with the name, so a stop or
 * cancel by name concerns this component's entries alone. The owner pointer starts null and is
 * followed unchecked, so these methods cannot be used in a constructor.
 */
#include "engine/Component.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Runtime.h"

namespace engine {

Transform& Component::transform() const {
    return owner_->transform();
}

Runtime& Component::runtime() const {
    return owner_->runtime();
}

void Component::SetEnabled(bool value) {
    if (enabled_ == value) {
        return;
    }
    // Stored before the runtime is told, so code run by that call already sees the new value.
    enabled_ = value;
    runtime().ApplyComponentEnabled(*this);
}

bool Component::isActiveAndEnabled() const {
    // enableApplied_ is a separate condition, so being enabled on an active object is not enough
    // by itself.
    return enabled_ && enableApplied_ && owner_->activeInHierarchy();
}

bool Component::StartRoutine(std::string name, Routine routine) {
    if (destroyed_ || !owner_->activeInHierarchy()) {
        Log::Warning("routine",
                     "routine " + name + " not started: object " + owner_->name + " is inactive");
        return false;
    }
    // The routine may already have finished when this returns, if it never waits.
    runtime().routines().Start(*this, std::move(name), std::move(routine));
    return true;
}

void Component::StopRoutine(std::string_view name) {
    runtime().routines().Stop(*this, name);
}

void Component::StopAllRoutines() {
    runtime().routines().StopAll(*this);
}

bool Component::IsRoutineRunning(std::string_view name) const {
    return runtime().routines().IsRunning(*this, name);
}

void Component::Invoke(std::string name, float delay, std::function<void()> call) {
    // A rate of 0 stands for a single call, so InvokeRepeating with rate 0 makes the same request.
    runtime().invokes().Add(*this, std::move(name), delay, 0, std::move(call));
}

void Component::InvokeRepeating(std::string name, float delay, float rate,
                                std::function<void()> call) {
    runtime().invokes().Add(*this, std::move(name), delay, rate, std::move(call));
}

void Component::CancelInvoke(std::string_view name) {
    runtime().invokes().Cancel(*this, name);
}

void Component::CancelInvoke() {
    runtime().invokes().CancelAll(*this);
}

bool Component::IsInvoking(std::string_view name) const {
    return runtime().invokes().IsInvoking(*this, name);
}

}  // namespace engine
