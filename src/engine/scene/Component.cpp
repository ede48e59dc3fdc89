/*
 * Drives a component through its life. `SetEnabled` and `DestroyComponentNow` change flags, and
 * `Refresh` compares them with the current state and runs the steps that are due, each under
 * `Guard`.
 */
#include "engine/scene/Component.h"

#include "engine/core/Faults.h"
#include "engine/data/Schema.h"
#include "engine/scene/World.h"

namespace engine {

void Component::Describe(Schema<Component>& schema) {
    schema.Field("enabled", &Component::enabled);
    schema.Method("SetEnabled", &Component::SetEnabled);
}

void Component::SetEnabled(bool enable) {
    enabled = enable;
    // Before waking, only the flag is kept; `Refresh` reads it later.
    if (awake) Refresh();
}

void Component::DestroyComponentNow() {
    // A second call, even from `OnDestroy`, ends here.
    if (std::exchange(dying, true)) return;
    // With `dying` set, this disables the component, so `OnDisable` comes before `OnDestroy`.
    Refresh();
    if (awake) Run(&Component::OnDestroy);
    Expire();
    object->Release(*this);
}

std::string Component::Path() const {
    return fmt::format("{}:{}", object ? object->Path() : "", Tracked::Path());
}

Tracked* Component::StandIn(Matcher wanted) {
    return wanted(*this) ? this : object->StandIn(wanted);
}

void Component::Refresh() {
    const auto present = [this] { return object->IsActive() && !dying; };
    if (!awake && present()) {
        // Set first, so that a `Refresh` from within `Awake` does not wake it again.
        awake = true;
        Run(&Component::Awake);
    }
    // Asked again, since `Awake` may have disabled or destroyed it.
    const bool wanted = enabled && present();
    if (wanted == whileEnabled.Alive()) return;
    if (wanted) {
        whileEnabled.Renew(Lifetime());
        Slot<World>().Schedule(*this);
        Run(&Component::OnEnable);
    } else {
        whileEnabled.Dispose();
        Run(&Component::OnDisable);
    }
}

void Component::Run(void (Component::*step)()) {
    Guard(this, [&] { (this->*step)(); });
}

void Component::Expire() {
    lifetime.Dispose();
    Retire();
}

}  // namespace engine
