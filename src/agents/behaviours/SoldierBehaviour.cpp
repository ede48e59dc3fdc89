/*
 * Sends soldiers after the nearest enabled SoldierTarget. Targets stay in a roster while enabled;
 * the base class's periodic check picks one through GetClosest and stores it in `target`, and
 * StartBehaviour turns each target it observes into a chase.
 */
#include "agents/behaviours/SoldierBehaviour.h"

#include "engine/data/Schema.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/physics/Sensor.h"
#include "engine/reactive/Roster.h"

namespace agents {

SoldierTarget* SoldierTarget::GetClosest(engine::Vec3 position) {
    SoldierTarget* best = nullptr;
    float bestDistance = 0;
    for (SoldierTarget* candidate : engine::Roster<SoldierTarget>::Members()) {
        const float distance = engine::DistanceSquared(candidate->Object().Position(), position);
        // Only a strictly greater distance is skipped, so a tie goes to the later member: squared
        // distances of 9, 4 and 4 pick the third. Squares sort like the distances themselves and
        // need no root.
        if (best && distance > bestDistance) continue;
        best = candidate;
        bestDistance = distance;
    }
    return best;
}

void SoldierTarget::OnEnable() {
    engine::Roster<SoldierTarget>::Join(*this, WhileEnabled());
}

void SoldierBehaviour::Describe(engine::Schema<SoldierBehaviour>& schema) {
    schema.Base<agents::BaseBehaviour>();
    schema.Method("OnLostDetection", &SoldierBehaviour::OnLostDetection);
}

void SoldierBehaviour::StartBehaviour() {
    target.Observe()
        .TakeUntil(stop.Observe())
        .Subscribe(Lifetime(), [this](const engine::Handle<SoldierTarget>& prey) {
            if (prey) ChaseTarget(*prey);
        });
}

void SoldierBehaviour::ChaseTarget(const SoldierTarget& prey) {
    // Renewing `chase` ends the previous walk, so one goal at a time steers the agent. Reaching
    // the prey completes the stream, and the completion callback then switches the agent off.
    Seek(prey.Object())
        .TakeUntil(ObserveReachedTarget())
        .Subscribe(
            chase.Renew(Lifetime()), [] {}, [this] { agent->SetEnabled(false); });
}

}  // namespace agents
