#pragma once

#include <utility>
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
/// Its pace is read as it wakes: data copies the stats of its level just before, and another tower may copy
/// those of another level before this one starts.
class Tower final : public engine::Component {
public:
    static void Describe(engine::Schema<Tower>& schema);

private:
    void Awake() override;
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
    std::pair<int, int> pace{1, 0};  ///< The two stats as they were at wake.
};

}  // namespace buildings
