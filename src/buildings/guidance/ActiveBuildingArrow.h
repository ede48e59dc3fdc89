#pragma once

#include "framework/blackboards/HybridVariable.h"
#include "framework/state/Singletons.h"

namespace buildings {

/// Something that the tutorial's pointers can aim at.
class ITutorialArrowTarget {
public:
    virtual ~ITutorialArrowTarget() = default;
    virtual engine::GameObject& Transform() const = 0;
};

/// The tutorial's arrow that hovers over the target itself. It lives and dies with its scene.
class ActiveBuildingArrow final : public framework::GenericSingleton<ActiveBuildingArrow> {
public:
    static void Describe(engine::Schema<ActiveBuildingArrow>& schema);

    /// Follows `target`, in place of any earlier one, until the arrow is hidden or the target is gone.
    void Show(ITutorialArrowTarget& target);
    bool Active() const { return arrow && arrow->ActiveSelf(); }
    void Hide() const;
    void Destroy() const { Object().Destroy(); }

private:
    void Awake() override {}
    void Start() override;

    engine::Handle<engine::GameObject> arrow;  ///< A child.
    framework::HybridVariable<bool> playedTutorial;

    engine::Subscription following;
};

}  // namespace buildings
