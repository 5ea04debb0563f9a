/*
 * Passes a component's switching, routine and message calls on to Lifecycle, Routines and its
 * owning object. Enabling and starting routines both depend on destroyed_ and on the owner being
 * active. Routines are filed under the component's id, so they can be stopped together.
 */
#include "engine/core/Component.h"

#include "engine/core/Faults.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"

namespace mb {

Component::~Component() = default;

void Component::Update() {
    // An override that calls this base version raises the flag too, and so gives up its updates.
    noUpdate_ = true;
    Lifecycle::StopUpdating(*this);
}

void Component::LateUpdate() {
    noLateUpdate_ = true;
    Lifecycle::StopUpdating(*this);
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled || destroyed_) return;
    enabled_ = enabled;
    // In a hidden object only the flag changes; isActiveAndEnabled() weighs it against the
    // object's state later.
    if (!owner_ || !owner_->activeInHierarchy()) return;
    if (enabled) {
        Lifecycle::Activate(*this);
    } else {
        Lifecycle::Deactivate(*this);
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && owner_ && owner_->activeInHierarchy();
}

RoutineHandle Component::StartCoroutine(Routine routine, std::string key) {
    if (!owner_ || !owner_->activeInHierarchy() || destroyed_) {
        Faults::Report("routine", owner_ ? owner_->Path() : GetName(),
                       "started on an inactive object" + (key.empty() ? std::string() : " (" + key + ")"));
        return {};
    }
    return Routines::Start(GetId(), std::move(routine), std::move(key));
}

void Component::StopCoroutine(RoutineHandle& handle) {
    Routines::Stop(handle);
    handle = {};
}

void Component::StopAllCoroutines() {
    Routines::StopAll(GetId());
}

void Component::SendMessage(const std::string& name, const MessageArg& arg) const {
    if (owner_) owner_->SendMessage(name, arg);
}

} // namespace mb
