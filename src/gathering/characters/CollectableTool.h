#pragma once

#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "framework/blackboards/HybridVariable.h"
#include "framework/state/Singletons.h"
#include "gathering/resources/Resource.h"

namespace engine {
class Collider;
class Image;
class Label;
class Material;
}  // namespace engine

namespace interface {
class AdButton;
class ToolIconsRepository;
}  // namespace interface

namespace gathering {

/// Lies on the island until the player touches it, and then enables the player's tool of its kind.
class CollectableTool : public engine::Component {
public:
    static void Describe(engine::Schema<CollectableTool>& schema);

    const engine::Asset<gathering::Resource>& Resource() const { return resource; }

protected:
    /// A frame after the island's state is back.
    virtual void Init();
    virtual void OnTriggered();

    engine::Handle<engine::Collider> trigger;

private:
    void Start() override;
    engine::Stream<> ObservePlayerContact() const;

    engine::Asset<gathering::Resource> resource;
};

/// A rare drop that lies for a while. Touched, it hides and offers an advert, whose reward it lasts for.
class CollectableGoldenTool final : public CollectableTool {
public:
    static void Describe(engine::Schema<CollectableGoldenTool>& schema);

    /// The one that lies, is on offer or is in use; null when there is none.
    static CollectableGoldenTool* Current();

    /// While the reward's bonus runs.
    bool IsActive() const { return isActive; }
    /// Fills the offer.
    void SetVisuals(engine::Image& icon, engine::Label& label) const;
    void OnWatchClicked();

private:
    void Init() override;
    void OnTriggered() override;
    void OnDestroy() override;
    void BeginBonus();
    void ResetToDefaultAndDestroy();

    std::string text;  ///< {0} is the reward's duration in seconds.
    engine::Asset<interface::ToolIconsRepository> iconsRepository;
    engine::Handle<interface::AdButton> adButton;
    framework::HybridVariable<float> lifetimeBeforeTaken;  ///< Seconds.

    bool isActive = false;
    engine::Asset<engine::Material> plainMaterial;  ///< Kept, because its blackboard may go first.
    engine::Subject<> triggered;
};

/// Drops a golden tool now and then, one at a time, once the small islands are behind the player.
class CollectableGoldenToolSpawner final : public framework::GenericSingleton<CollectableGoldenToolSpawner> {
public:
    struct GoldenToolSpawnSetup {
        static void Describe(engine::Schema<GoldenToolSpawnSetup>& schema);

        engine::Asset<engine::Template> Template;
        framework::HybridVariable<float> Chance;  ///< From 0 to 1.
    };

    static void Describe(engine::Schema<CollectableGoldenToolSpawner>& schema);

    /// Rolls for each setup in turn; only tools that the player owns can drop.
    void RollDiceAndSpawn(engine::Vec3 position) const;

private:
    void Awake() override {}

    std::vector<GoldenToolSpawnSetup> spawnSetups;
};

}  // namespace gathering
