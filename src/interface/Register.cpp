#include "interface/Register.h"

#include "engine/data/Types.h"
#include "interface/adverts/Interstitials.h"
#include "interface/adverts/ShowRewardedAd.h"
#include "interface/adverts/VariableRewards.h"
#include "interface/analytics/AnalyticsNodes.h"
#include "interface/hud/ResourceEntry.h"
#include "interface/hud/ResourceIcons.h"
#include "interface/hud/ResourcePanel.h"
#include "interface/performance/FPSNotifier.h"
#include "interface/views/UiGraph.h"

namespace interface {

namespace {

void RegisterAdverts(engine::Types& types) {
    types.Add<AdButton>();
    types.Add<AddToFloat>();
    types.Add<AddToInt>();
    types.Add<Interstitials>();
    types.Add<MultiplyFloat>();
    types.Add<RaiseEventAfterAd>();
    types.Add<SetBooleanWithAd>();
    types.Add<ShowRewardedAd>();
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
    types.Add<LarkspanReporter>();
    types.Add<SendFBGameEvent>();
    types.Add<SendGAGameEvent>();
    types.Add<SorbelleReporter>();
    types.AddVariableType<engine::Asset<AnalyticsReporter>>("AnalyticsReporter");
    types.AddStartupHook(&FacebookReporter::InitFB);
    types.AddStartupHook(&GameAnalyticsReporter::InitAnalytics);
}

void RegisterHud(engine::Types& types) {
    types.Add<PlayerResourcesPanel>();
    types.Add<ResourceConsumerRequirementsPanel>();
    types.Add<ResourceEntry>();
    types.Add<ResourceIconsRepository>();
    types.Add<ToolIconsRepository>();
}

void RegisterViews(engine::Types& types) {
    types.Add<OnUIEventRaised>();
    types.Add<ResetMasterUIGraph>();
}

}  // namespace

void Register(engine::Types& types) {
    RegisterAdverts(types);
    RegisterAnalytics(types);
    RegisterHud(types);
    RegisterViews(types);
}

}  // namespace interface
