#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "framework/blackboards/HybridVariable.h"

namespace engine {
class Sensor;
}

namespace gathering {
class IInteractable;
class RangedAttackInfluencer;
}  // namespace gathering

namespace buildings {

/// Shoots at the nearest thing in range, from its start on. Data leaves it disabled until its site is built.
class Tower final : public engine::Component {
public:
    static void Describe(engine::Schema<Tower>& schema);

private:
    void Start() override;
    /// Seconds. Throws unless it is above 0.
    float FiringInterval() const;
    gathering::IInteractable* Detect() const;
    void Attack(gathering::IInteractable& target) const;

    std::vector<engine::Handle<gathering::RangedAttackInfluencer>> influencers;  ///< Tried in order.
    engine::Handle<engine::Sensor> sensor;
    /// The digits before and after the interval's decimal point: 1 and 25 make 1.25 s. Read once.
    framework::HybridVariable<int> fireIntervalInt{1};
    framework::HybridVariable<int> fireIntervalFloatingPoint;
};

}  // namespace buildings
