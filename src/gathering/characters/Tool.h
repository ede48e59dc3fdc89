#pragma once

#include <memory>
#include <string>

#include "buildings/costs/UpgradeLevel.h"
#include "framework/blackboards/HybridVariable.h"
#include "gathering/influence/Refusals.h"
#include "gathering/persistence/Persistent.h"

namespace engine {
class Animator;
class Renderer;
}  // namespace engine

namespace gathering {

/// Collects one kind for the character above it. It is enabled once owned, and shown only while in use. Its
/// object's name is what the player reads, and names its stats: "Fishing Rod" has "Player_FishingRod".
class Tool : public engine::Component,
             public IResourceCollector,
             public IPersistent,
             public buildings::IUpgradableStatOwner,
             public IResourceConsumer {
public:
    struct ToolData {
        static void Describe(engine::Schema<ToolData>& schema);

        bool Enabled = false;
        int Level = 0;
    };

    static void Describe(engine::Schema<Tool>& schema);

    void Init() override;
    engine::Stream<Resource> Collect(int amount) override;
    bool CanCollect(const IResource& other) const override;
    int InfluenceAmount() const override { return influenceAmount.Value(); }
    /// The swing's animation calls this when it lands.
    void OnSwingByAnimation() const { swingComplete.Emit(); }

    void Activate() override;
    void Deactivate() override;
    bool IsEnabled() const override { return toolEnabled.Get(); }
    void SetIsEnabled(bool owned) override;

    /// The template of the kind that it collects.
    const engine::Asset<Resource>& Kind() const { return resource; }
    /// From 0. Before the first game start, the level that it will start at.
    int CurrentLevel() const;
    /// The first amount in the price of the next level; 0 when there is none.
    int UpgradeRequirement() const;
    void UpgradeStats(const buildings::IUpgradable& upgradable) override;
    /// Pays for the next level.
    void Consume(IResourceOwner& resourceOwner, const Resource* amount) override;
    PaymentCheck CanConsume(const IResourceOwner& resourceOwner) override;

    std::string KeySuffix() const override { return resource->Key().ToString(); }
    bool ShowSaveNotification() const override { return true; }
    engine::Stream<> ObserveSave() override;
    void Save(const std::string& key) override;
    void Load(const std::string& key) override;

protected:
    /// One packet at the next landed swing.
    virtual engine::Stream<Resource> CreateObservable(int amount);

private:
    void BuildLevel();
    buildings::Upgrade::Level& Level() const;
    bool IsGolden() const;

    bool isDummy = false;  ///< It is never upgraded.
    engine::Asset<Resource> resource;
    framework::HybridVariable<int> influenceAmount{1};
    bool defaultEnableState = false;
    engine::Handle<engine::Animator> animator;  ///< Unset: the nearest one above it.
    std::string paramName;                      ///< The animator's trigger for a swing.
    bool raiseUIEventWhenActivated = false;
    std::string uiEvent;

    engine::Handle<engine::Renderer> renderer;
    engine::Property<bool> toolEnabled;
    engine::Subject<> swingComplete;
    std::unique_ptr<buildings::Upgrade::Level> level;  ///< From the first game start on.
    int startLevel = 0;
};

class DoesNotHaveTheRequiredTool final : public Refusal<DoesNotHaveTheRequiredTool> {
public:
    static void Describe(engine::Schema<DoesNotHaveTheRequiredTool>& schema);
    explicit DoesNotHaveTheRequiredTool(Tool& tool);

    engine::Handle<Tool> RequiredTool() const { return tool; }

private:
    engine::Handle<Tool> tool;
};

/// The player is shown levels from 1, so the message says one more than `requiredLevel`.
class RequiresHigherLevelTool final : public Refusal<RequiresHigherLevelTool> {
public:
    static void Describe(engine::Schema<RequiresHigherLevelTool>& schema);
    RequiresHigherLevelTool(Tool& tool, int requiredLevel);

    engine::Handle<Tool> RequiredTool() const { return tool; }
    int RequiredLevel() const { return requiredLevel; }

private:
    engine::Handle<Tool> tool;
    int requiredLevel;
};

}  // namespace gathering
