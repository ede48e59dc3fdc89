#pragma once

#include "engine/scene/Component.h"
#include "gathering/resources/Resource.h"

namespace engine {
class Button;
class Image;
class Label;
class ProgressBar;
}  // namespace engine

namespace buildings {
class ToolUpgrader;
}

namespace gathering {
class UpgradeToolInfluencer;
}

namespace interface {

class ToolIconsRepository;

/// One row of the tool upgrader's screen: a tool's name, level and price, and its two buttons.
class UpgradeToolButton final : public engine::Component {
public:
    static void Describe(engine::Schema<UpgradeToolButton>& schema);

    /// For the completion of an advert that has made the next upgrade free.
    void OnUpgradeWithAd();
    /// Refreshes the row at the end of the next frame, when the open building is known.
    void UpdateUI();

private:
    void Awake() override;
    void Refresh();
    void FindInfluencer();
    void FindUpgrader();
    void Upgrade();
    void ShowOffer(bool price, bool advert) const;

    engine::Asset<gathering::Resource> resource;  ///< The kind that the tool gathers.
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Label> toolName;
    engine::Handle<engine::Label> levelText;
    engine::Handle<engine::Label> cost;
    engine::Handle<engine::Image> costIcon;
    engine::Handle<engine::Button> upgradeButton;
    engine::Handle<engine::Button> upgradeWithAdButton;
    engine::Handle<engine::Label> buttonText;
    engine::Asset<ToolIconsRepository> toolIconsRepository;
    engine::Handle<engine::ProgressBar> levelProgressSlider;

    engine::Handle<gathering::UpgradeToolInfluencer> influencer;
    engine::Handle<buildings::ToolUpgrader> upgrader;
};

}  // namespace interface
