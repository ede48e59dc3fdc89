/*
 * Makes the interface's components, nodes, assets and variable types known to the engine. Register
 * is the entry point for other code; it hands the same engine::Types to four helpers, split by
 * area and private to this unit. The helpers pass classes by type, give variable types an explicit
 * text name and, for analytics, also hand over start-up hooks.
 */
#include "interface/Register.h"

#include "engine/data/Types.h"
#include "interface/adverts/Interstitials.h"
#include "interface/adverts/PlayerRewards.h"
#include "interface/adverts/ShowRewardedAd.h"
#include "interface/adverts/VariableRewards.h"
#include "interface/analytics/AnalyticsNodes.h"
#include "interface/analytics/InfluenceAnalyticEventName.h"
#include "interface/hud/ResourceEntry.h"
#include "interface/hud/ResourceIcons.h"
#include "interface/hud/ResourcePanel.h"
#include "interface/performance/FPSNotifier.h"
#include "interface/views/BuildingWidgets.h"
#include "interface/views/UiGraph.h"
#include "interface/views/UpgradeToolButton.h"
#include "interface/views/UpgradeView.h"
#include "interface/views/WaveTimerView.h"

namespace interface {

namespace {

void RegisterAdverts(engine::Types& types) {
    // Reward is pure virtual, so AdButton is abstract and no button can be of exactly this type.
    // Its Describe holds the fields and methods that derived buttons take in through schema.Base.
    types.Add<AdButton>();
    types.Add<AddResourceToPlayerWithAd>();
    types.Add<AddToFloat>();
    types.Add<AddToInt>();
    types.Add<Interstitials>();
    types.Add<MultiplyFloat>();
    types.Add<RaiseEventAfterAd>();
    types.Add<SetAnimationSpeedMultiplier>();
    types.Add<SetBooleanWithAd>();
    types.Add<ShowRewardedAd>();
    // Interstitials keeps these two enums in HybridVariable fields. The name is a separate string,
    // so renaming the C++ enum does not change it.
    types.AddVariableType<InterstitialSchedulerTrigger>("InterstitialSchedulerTrigger");
    types.AddVariableType<InterstitialShowScheduler>("InterstitialShowScheduler");
}

void RegisterAnalytics(engine::Types& types) {
    types.Add<AnalyticsReporter>();
    types.Add<FacebookReporter>();
    types.Add<FPSNotifier>();
    types.Add<GameAnalyticsReporter>();
    types.Add<GenerateAnalyticsData>();
    types.Add<GetAggregateGAEventName>();
    types.Add<GetFBParameterPair>();
    types.Add<InfluenceAnalyticEventName>();
    types.Add<LarkspanReporter>();
    types.Add<SendFBGameEvent>();
    types.Add<SendGAGameEvent>();
    types.Add<SorbelleReporter>();
    // The variable type is the asset reference, not the class: AnalyticsReporter is abstract and
    // cannot be held by value.
    types.AddVariableType<engine::Asset<AnalyticsReporter>>("AnalyticsReporter");
    // Both hooks are handed over as pointers and not called here. Their bodies are empty.
    types.AddStartupHook(&FacebookReporter::InitFB);
    types.AddStartupHook(&GameAnalyticsReporter::InitAnalytics);
}

void RegisterHud(engine::Types& types) {
    types.Add<PlayerResourcesPanel>();
    types.Add<ResourceConsumerRequirementsPanel>();
    types.Add<ResourceEntry>();
    types.Add<ResourceIconsRepository>();
    types.Add<ToolIconsRepository>();
    // Here and below, the text name is shorter than the class name, ResourceIcons for
    // ResourceIconsRepository, so the two must not be taken for one another.
    types.AddVariableType<engine::Asset<ResourceIconsRepository>>("ResourceIcons");
    types.AddVariableType<engine::Asset<ToolIconsRepository>>("ToolIcons");
}

void RegisterViews(engine::Types& types) {
    types.Add<BindToHybridVariable_Int>();
    types.Add<BindToHybridVariable_RequirementPairCollection>();
    types.Add<BuildingLevelText>();
    types.Add<OnUIEventRaised>();
    types.Add<ResetMasterUIGraph>();
    types.Add<StorageCapacityBar>();
    types.Add<TradeButton>();
    types.Add<UpgradeToolButton>();
    types.Add<UpgradeView>();
    types.Add<WaveTimerView>();
}

}  // namespace

// No class is passed to Add by two helpers, so a new type needs its line in just one of them.
void Register(engine::Types& types) {
    RegisterAdverts(types);
    RegisterAnalytics(types);
    RegisterHud(types);
    RegisterViews(types);
}

}  // namespace interface
