/*
 * Adds the module's components, data assets and contracts to the engine's type registry, grouped
 * by area into one helper each. Register is the way in from outside: it hands the same
 * engine::Types to the helpers in turn, and nothing is remembered here between calls. Besides
 * plain types, two helpers name a variable type, and the persistence helper leaves a function for
 * startup. A new type needs its header above and a line in the helper that fits it.
 */
#include "gathering/Register.h"

#include "engine/data/Types.h"
#include "gathering/characters/CollectableTool.h"
#include "gathering/characters/FigureAnimation.h"
#include "gathering/characters/FoodConsumption.h"
#include "gathering/characters/MainPlayerCharacter.h"
#include "gathering/characters/Player.h"
#include "gathering/characters/Tool.h"
#include "gathering/influence/AnimalAttackInfluencer.h"
#include "gathering/influence/BuildingInfluencers.h"
#include "gathering/influence/ConstructionInfluencer.h"
#include "gathering/influence/Influence.h"
#include "gathering/influence/InfluenceNodes.h"
#include "gathering/influence/NullInfluencer.h"
#include "gathering/influence/RangedAttackInfluencer.h"
#include "gathering/influence/ResourceInfluencer.h"
#include "gathering/influence/TradeInfluencers.h"
#include "gathering/persistence/Persistency.h"
#include "gathering/persistence/Persistent.h"
#include "gathering/persistence/ServantPersister.h"
#include "gathering/progress/LightingManager.h"
#include "gathering/progress/ProgressMarkers.h"
#include "gathering/resources/CollectableInteractableResource.h"
#include "gathering/resources/Health.h"
#include "gathering/resources/Pieces.h"
#include "gathering/resources/PourEffect.h"
#include "gathering/resources/PourResources.h"
#include "gathering/resources/PouredResource.h"
#include "gathering/resources/ReachOffset.h"
#include "gathering/resources/Refreshing.h"
#include "gathering/resources/Resource.h"
#include "gathering/resources/ResourceInstantiationPoint.h"
#include "gathering/resources/ResourceStack.h"
#include "gathering/resources/ResourceWatchers.h"
#include "gathering/resources/TargetEffects.h"

namespace gathering {

namespace {

// IResource goes in beside the concrete types because gameplay code, such as Character::Gain,
// takes resources through that contract.
void RegisterResources(engine::Types& types) {
    types.Add<IResource>();
    types.Add<Resource>();
    // Resource is entered a second time, now as a value that a variable can hold through an
    // engine::Asset. The quoted name is independent of the C++ class name, so renaming the class
    // leaves it as it is.
    types.AddVariableType<engine::Asset<Resource>>("Resource");
    types.Add<BaseResourceBehaviour>();
    types.Add<LimitedResourceBehaviour>();
    types.Add<InteractableResourceBehaviour>();
    types.Add<Health>();
    types.Add<OnResourceChanged>();
    types.Add<OnResourceGroupChanged>();
    types.Add<CollectableInteractableResource>();
    types.Add<AssignedServants>();
    types.Add<PiecedCollectableResource>();
    types.Add<FracturedCollectableResource>();
    types.Add<ReachOffset>();
    types.Add<Regrow>();
    types.Add<Relocate>();
    types.Add<ResourceInstantiationPoint>();
    types.Add<TreeHitAnimation>();
    types.Add<TargetHighlight>();
    types.Add<ResourceStack>();
}

// SlideType goes in only as a variable type, under a quoted name that must be kept by hand if the
// C++ type is renamed.
void RegisterPouring(engine::Types& types) {
    types.Add<PourResources>();
    types.Add<AutoPourResources>();
    types.Add<PourTween>();
    types.Add<PouredResource>();
    types.Add<PouredHealth>();
    types.Add<PourEffect>();
    types.AddVariableType<SlideType>("SlideType");
}

// The null variants need their lines like the working influencers:
// MainPlayerCharacter::GetInfluencerFor, for one, falls back to CompletingNullInfluencer when
// nothing else fits.
void RegisterInfluence(engine::Types& types) {
    types.Add<IInfluencer>();
    types.Add<IInteractable>();
    types.Add<InfluenceData>();
    types.Add<NullInfluencer>();
    types.Add<CompletingNullInfluencer>();
    types.Add<DummyPourInfluencer>();
    types.Add<NullInteractable>();
    types.Add<TapBasedInfluencer>();
    types.Add<ResourceInfluencer>();
    types.Add<AIResourceInfluencer>();
    types.Add<MultipleResourceInfluencer>();
    types.Add<MeleeAttackInfluencer>();
    types.Add<RangedAttackInfluencer>();
    types.Add<AnimalAttackInfluencer>();
    // The node types have a list of their own behind this call, so a new node belongs there and
    // not among the lines above.
    RegisterInfluenceNodes(types);
}

// Only some of these names end in Exception, so searching for that word does not find the whole
// group.
void RegisterRefusals(engine::Types& types) {
    types.Add<CanNotInfluenceException>();
    types.Add<NotEnoughResourceException>();
    types.Add<NotEnoughUpkeep>();
    types.Add<DoesNotHaveAnyUpgrade>();
    types.Add<ExistingEnemiesException>();
    types.Add<StorageIsFullException>();
    types.Add<StorageIsEmptyException>();
    types.Add<DoesNotHaveTheRequiredTool>();
    types.Add<RequiresHigherLevelTool>();
}

void RegisterCharacters(engine::Types& types) {
    types.Add<Character>();
    types.Add<RunAnimation>();
    // AnimationEvent has an empty Describe but is still needed here, since AnimationTrigger holds
    // an asset of this type and compares its identity.
    types.Add<AnimationEvent>();
    types.Add<AnimationTrigger>();
    types.Add<Player>();
    types.Add<FoodConsumption>();
    types.Add<MainPlayerCharacter>();
    types.Add<Tool>();
    types.Add<CollectableTool>();
    // The golden tool's Describe names CollectableTool as its schema base, so the two lines belong
    // together.
    types.Add<CollectableGoldenTool>();
    types.Add<CollectableGoldenToolSpawner>();
}

void RegisterPersistence(engine::Types& types) {
    types.Add<Persistency>();
    types.Add<Persistent>();
    types.Add<PersistentWithId>();
    types.Add<ServantPersister>();
    // Passing the address defers the call: nothing is loaded while types are being registered.
    // Character and CollectableTool wait for Persistency::Loaded() before they act on restored
    // state.
    types.AddStartupHook(&Persistency::TriggerAutoLoad);
}

// Continues the influencers of RegisterInfluence in a second list, so look in both before adding
// one. AIResourceInfluencer is in the first, for example, and AIStorageInfluencer in this one.
void RegisterBuildingInfluencers(engine::Types& types) {
    types.Add<ConstructionInfluencer>();
    types.Add<UpgradeBuildingInfluencer>();
    types.Add<UpgradeToolInfluencer>();
    types.Add<ServantProduceInfluencer>();
    types.Add<WithdrawFromStorageInfluencer>();
    types.Add<AIStorageInfluencer>();
    types.Add<BoardShipInfluencer>();
    types.Add<UIBasedInfluencer>();
    types.Add<TradeInfluencer>();
    types.Add<TradeForCoinInfluencer>();
    types.Add<TradeForResourceInfluencer>();
    types.Add<CookInfluencer>();
}

void RegisterProgress(engine::Types& types) {
    types.Add<EndTutorial>();
    types.Add<UpdateDayCount>();
    types.Add<LightingPreset>();
    types.Add<LightingManager>();
}

}  // namespace

// The helpers are local to this file, so a new one has no effect until it is called from here.
void Register(engine::Types& types) {
    RegisterResources(types);
    RegisterPouring(types);
    RegisterInfluence(types);
    RegisterRefusals(types);
    RegisterCharacters(types);
    RegisterPersistence(types);
    RegisterBuildingInfluencers(types);
    RegisterProgress(types);
}

}  // namespace gathering
