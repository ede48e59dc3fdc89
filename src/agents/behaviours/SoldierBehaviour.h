#pragma once

#include "agents/behaviours/BaseBehaviour.h"

namespace agents {

/// While enabled, marks its object as something that soldiers go for.
class SoldierTarget final : public engine::Component {
public:
    /// Of equally near ones, the one enabled last; null when there is none.
    static SoldierTarget* GetClosest(engine::Vec3 position);

private:
    void OnEnable() override;
};

/// Chases the nearest soldier target and stands when it has reached it. The fighting is its graph's.
class SoldierBehaviour final : public targeted::BaseBehaviour<SoldierTarget> {
public:
    static void Describe(engine::Schema<SoldierBehaviour>& schema);

    void StartBehaviour() override;
    /// Forgets the target, so that the next check starts a fresh chase.
    void OnLostDetection(engine::GameObject*, engine::Sensor*) { target.Set(nullptr); }

private:
    SoldierTarget* CheckTarget() override { return SoldierTarget::GetClosest(Object().Position()); }
    void ChaseTarget(const SoldierTarget& prey);

    engine::Subscription chase;
};

}  // namespace agents
