#pragma once

#include <memory>
#include <optional>

#include "buildings/costs/Price.h"
#include "framework/blackboards/HybridVariable.h"
#include "gathering/influence/Influence.h"
#include "gathering/persistence/Persistent.h"
#include "interface/hud/IRequirementPanelOwner.h"

namespace engine {
class Renderer;
class Template;
class TweenAnimation;
}  // namespace engine

namespace buildings {

class Building;

/// How much of a site's cost is paid.
class BuildProgress {
public:
    /// Nothing is paid yet.
    explicit BuildProgress(const Building& building);
    /// All but `remaining` is paid.
    BuildProgress(const Building& building, const Price& remaining);

    /// From 0 to 1. It stays 0 for a cost that sums to nothing.
    const engine::Property<float>& NormalizedProgress() const { return normalizedProgress; }
    int TotalResourcesToBuild() const { return totalResourcesToBuild; }

    void UpdateProgress(int consumedResourceAmount);
    void Complete() { SetProgress(totalResourcesToBuild); }

private:
    void SetProgress(int progress);

    int totalResourcesToBuild = 0;
    int currentProgress = 0;
    engine::Property<float> normalizedProgress;
};

/// A construction site: it turns paid resources into a finished building. Its object's name and persistent id
/// name its cost on the `BuildingRequirements` blackboard.
class Building final : public engine::Component,
                       public gathering::IResourceConsumer,
                       public gathering::IInteractable,
                       public interface::IRequirementPanelOwner,
                       public virtual gathering::ICanBeActivated,
                       public virtual gathering::ICanBeDeactivated,
                       public gathering::IPersistent {
public:
    static void Describe(engine::Schema<Building>& schema);

    /// Every site's completions since the first game start.
    static engine::Stream<engine::Handle<Building>> OnBuildingComplete();

    int RequiredToolLevel() const { return requiredToolLevel.Value(); }
    /// The whole cost.
    std::vector<RequirementPair> RequiredResources() const;
    /// What remains to be paid, live.
    gathering::ResourceList Requirements() const override { return Remaining().List(); }
    int GetRemainingRequirement(const gathering::IResource& resource) const;
    /// Takes effect on the progress at the next `UpdateProgress`.
    void SetRequirement(const gathering::IResource& resource);

    /// The paid share, from 0 to 1: the current one at once, then every change.
    engine::Stream<float> BuildProgress() const;
    /// A complete site tells a new subscriber at once. It never ends.
    engine::Stream<> ObserveBuildCompleted() const;
    bool Built() const { return NormalizedProgress() >= 1; }
    /// Counts the progress anew from what remains.
    void UpdateProgress();
    void Complete();

    /// Pays up to the packet's amount into every outstanding kind.
    void Consume(gathering::IResourceOwner& resourceOwner,
                 const gathering::Resource* resourceAmount) override;
    /// Possible when the owner holds some of any outstanding kind.
    gathering::PaymentCheck CanConsume(const gathering::IResourceOwner& resourceOwner) override;

    void OnInfluenced(gathering::IInfluencer& influencer, gathering::IResource* change) override;
    int Priority() const override { return gathering::Priority::INTERACTABLE_DEFAULT; }
    bool InteractionEnabled() const override { return !Built(); }

    engine::Stream<> ObserveClose() const override { return ObserveBuildCompleted(); }

    /// Shows and hides the site with its panel. A hidden site keeps its progress.
    void Activate() override;
    void Deactivate() override { Object().SetActive(false); }

    bool ShowSaveNotification() const override { return true; }
    engine::Stream<> ObserveSave() override;
    void Save(const std::string& key) override;
    void Load(const std::string& key) override;

private:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    float NormalizedProgress() const;
    const Price& Remaining() const;
    void WatchCompletion();
    void MakePanel();

    engine::Asset<engine::Template> panelTemplate;
    engine::Handle<engine::GameObject> panelPosition;  ///< Unset: the site's own object.
    engine::Handle<engine::TweenAnimation> animation;  ///< Restarted by each hammer blow.
    engine::Handle<engine::Renderer> renderer;         ///< Shown up to the height that is built.
    bool builtAsDefault = false;
    float maxCutoutHeight = 0;
    framework::HybridVariable<int> requiredToolLevel;

    engine::Handle<engine::GameObject> requirementsPanel;
    mutable std::optional<Price> requirements;  ///< Built on first use.
    engine::Property<std::shared_ptr<buildings::BuildProgress>> progress;
    bool constructWithResourcePouring = false;
};

/// Raises `OnBuilt` when the site on its object, or on the nearest parent with one, is complete.
class OnBuildingComplete final : public engine::Component {
public:
    static void Describe(engine::Schema<OnBuildingComplete>& schema);

private:
    void Start() override;

    engine::Event<> OnBuilt;
};

}  // namespace buildings
