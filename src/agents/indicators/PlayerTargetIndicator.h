#pragma once

#include <optional>

#include "buildings/guidance/ActiveBuildingArrow.h"

namespace engine {
class LookAtConstraint;
class Signal;
}  // namespace engine

namespace agents {

/// The tutorial's pointer on the player's figure. Near the target it hands over to the `ActiveBuildingArrow`.
/// Both are destroyed when the tutorial is over.
class PlayerTargetIndicator final : public framework::GenericSingleton<PlayerTargetIndicator> {
public:
    static void Describe(engine::Schema<PlayerTargetIndicator>& schema);

    /// With null it forgets its target and hides.
    void SetTarget(buildings::ITutorialArrowTarget* target);
    bool IsShowing(const buildings::ITutorialArrowTarget* target) const;
    /// Both arrows.
    void Hide() const;

private:
    void Awake() override {}
    void Start() override;
    void ChooseArrow();
    void ShowOwnArrow(bool shown) const;

    engine::Handle<engine::LookAtConstraint> lookAtConstraint;
    float distanceToActiveTheBuildingArrow = 0;
    engine::Handle<engine::GameObject> arrow;
    framework::HybridVariable<bool> playedTutorial;
    engine::Asset<engine::Signal> onTutorialComplete;

    /// Empty without a target; none from the target's destruction to the next check.
    std::optional<engine::Handle<buildings::ITutorialArrowTarget>> current;
};

}  // namespace agents
