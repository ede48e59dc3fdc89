#pragma once

#include <limits>
#include <string>

#include "buildings/usable/BaseInteractableBuilding.h"

namespace buildings {

/// Opens its building's panel, which finds the building in the temporary variable "ActiveBuilding".
class UIBasedInteractable final : public BaseInteractableBuilding {
public:
    static void Describe(engine::Schema<UIBasedInteractable>& schema);

    /// Before every other use of the building.
    int Priority() const override { return std::numeric_limits<int>::min(); }

private:
    void OnInternalInfluenced(gathering::IInfluencer& influencer, gathering::IResource* change) override;

    std::string panelOpenEvent;
};

}  // namespace buildings
