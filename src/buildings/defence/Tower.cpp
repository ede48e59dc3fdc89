/*
 * Fires at a fixed interval: each tick finds the nearest target and lets the first able influencer
 * act on it.
 */
#include "buildings/defence/Tower.h"

#include "engine/physics/Sensor.h"
#include "engine/reactive/Timers.h"
#include "gathering/influence/RangedAttackInfluencer.h"
#include "gathering/influence/Refusals.h"

namespace buildings {

namespace {

/// A tower has nobody to show a refusal to.
bool CanAct(gathering::IInfluencer& influencer, gathering::IInteractable& target) {
    // Turns a refusal by exception into a plain false, so `Attack` can try the next influencer.
    try {
        return influencer.CanInfluence(&target);
    } catch (const gathering::CanNotInfluenceException&) {
        return false;
    }
}

}  // namespace

void Tower::Describe(engine::Schema<Tower>& schema) {
    schema.Required("influencers", &Tower::influencers);
    schema.Required("sensor", &Tower::sensor);
    schema.Field("fireIntervalInt", &Tower::fireIntervalInt);
    schema.Field("fireIntervalFloatingPoint", &Tower::fireIntervalFloatingPoint);
}

void Tower::Awake() {
    pace = {fireIntervalInt.Value(), fireIntervalFloatingPoint.Value()};
}

void Tower::Start() {
    engine::Interval(FiringInterval()).Subscribe(Lifetime(), [this] {
        if (gathering::IInteractable* target = Detect()) Attack(*target);
    });
}

float Tower::FiringInterval() const {
    const auto [whole, digits] = pace;
    // Runs before the timer is made, so a bad pace stops `Start` with an error.
    if (whole < 0 || digits < 0 || (whole == 0 && digits == 0))
        throw engine::Error("the firing interval {}.{} is not above 0", whole, digits);

    // Shifts the digits behind the decimal point: 25 becomes 2.5, then 0.25. Trailing zeros don't
    // count, so 5 and 50 both give 0.5.
    double fraction = digits;
    while (fraction >= 1) fraction /= 10;
    return static_cast<float>(whole + fraction);
}

gathering::IInteractable* Tower::Detect() const {
    sensor->Pulse();
    const engine::GameObject* nearest = sensor->Nearest();
    // The sensed object may be a child of the interactable one, hence the search through its
    // parents.
    return nearest ? nearest->GetComponentInParents<gathering::IInteractable>() : nullptr;
}

void Tower::Attack(gathering::IInteractable& target) const {
    for (const auto& influencer : influencers) {
        // Empty handles are skipped, and the return limits a tick to one influencer.
        if (influencer && CanAct(*influencer, target)) return influencer->Influence(&target, {});
    }
}

}  // namespace buildings
