#pragma once

#include "framework/blackboards/HybridVariable.h"
#include "gathering/resources/ResourceContracts.h"

namespace engine {
class Button;
}

namespace buildings {
class UpgradeBuilding;
}

namespace gathering {
class IInfluencer;
}

namespace interface {

class ResourceConsumerRequirementsPanel;

/// The next level of the open building: its price and its buttons. It fills itself each time the `View` on it
/// or above it is shown, and hides that view's parent while there is nothing to offer.
class UpgradeView final : public engine::Component {
public:
    static void Describe(engine::Schema<UpgradeView>& schema);

    void OnUpgradeButtonClick();
    /// For the completion of an advert that has made the next upgrade free.
    void OnUpgradeWithAdButtonClick();
    /// Brings the price and the button up to date with the stock.
    void Rebuild();

private:
    void Awake() override;
    void OnShown();
    void FetchInfluencer();
    void MarkMissing(const gathering::ResourceList& missing);
    void ShowParent(bool shown) const;

    framework::HybridVariable<engine::Handle<engine::GameObject>> activeBuilding;
    engine::Handle<ResourceConsumerRequirementsPanel> panel;
    engine::Handle<engine::Button> upgradeButton;

    engine::Handle<engine::GameObject> view;
    engine::Handle<buildings::UpgradeBuilding> building;
    engine::Handle<gathering::IInfluencer> influencer;
};

/// Writes the level of the open building into the label on its object, a frame after it is enabled.
class BuildingLevelText final : public engine::Component {
    void OnEnable() override;
};

}  // namespace interface
