#pragma once

#include "buildings/guidance/ActiveBuildingArrow.h"

namespace buildings {

class Building;

/// Makes a site the tutorial's target shortly after it is shown in a game, until it is built. It then removes
/// itself, as it does at once when the introduction has been played.
class ShowThisBuilding final : public engine::Component, public ITutorialArrowTarget {
public:
    static void Describe(engine::Schema<ShowThisBuilding>& schema);

    /// The one that was made the target last; none once that is gone.
    static engine::Handle<ShowThisBuilding> Current();

    engine::GameObject& Transform() const override { return Object(); }

private:
    void Awake() override;
    void Start() override;
    void AwaitShowing();
    void BecomeTarget();

    engine::Handle<Building> building;  ///< Unset: the one on its own object.
};

/// Makes its object the tutorial's target when it starts.
class ShowThisObject final : public engine::Component, public ITutorialArrowTarget {
public:
    engine::GameObject& Transform() const override { return Object(); }

private:
    void Start() override;
};

}  // namespace buildings
