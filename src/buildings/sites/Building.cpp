/*
 * Takes a construction site from its cost to its completion. The amounts still owed are kept by
 * kind, and a progress record turns what is paid into a share, from which the cutout height, the
 * completion events and the navigation rebuild follow. Consume moves the amounts and the record
 * together, whereas Complete and Load change the amounts first and then have UpdateProgress put a
 * new record in place of the old one.
 */
#include "buildings/sites/Building.h"

#include <algorithm>

#include "buildings/costs/CostBlackboards.h"
#include "engine/animation/TweenAnimation.h"
#include "engine/core/Faults.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/reactive/Timers.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Template.h"
#include "engine/services/Larkspan.h"
#include "framework/blackboards/Accessors.h"
#include "framework/blackboards/GlobalBlackboardConstants.h"
#include "framework/state/GameStateObservables.h"
#include "gathering/persistence/Persistency.h"
#include "gathering/resources/PourEffect.h"
#include "interface/hud/ResourcePanel.h"

namespace buildings {

using gathering::Persistency;
using gathering::Resource;

namespace {

/// The remaining amounts by kind.
using SavedSite = std::map<std::string, int>;

struct Completions {
    engine::Subject<engine::Handle<Building>> subject;
};

}  // namespace

BuildProgress::BuildProgress(const Building& building) {
    for (const RequirementPair& pair : building.RequiredResources())
        totalResourcesToBuild = engine::SaturatingAdd(totalResourcesToBuild, pair.Amount);
    engine::Log::Info("[BuildProgress] - Total Progress: {}", totalResourcesToBuild);
}

// Adds up the paid part kind by kind, skipping kinds that the cost does not list. With a cost of
// 10 wood and 5 stone, of which 4 wood and 5 stone remain, 6 of 15 is paid and the share is 0.4.
// The sum is 64 bits wide and is cut to an int at the end.
BuildProgress::BuildProgress(const Building& building, const Price& remaining) : BuildProgress(building) {
    const std::vector<RequirementPair> cost = building.RequiredResources();
    std::int64_t paid = 0;
    for (const Resource& entry : remaining) {
        const auto pair = std::ranges::find(cost, entry.Key().ToString(), &RequirementPair::ResourceKey);
        if (pair != cost.end()) paid += std::int64_t{pair->Amount} - entry.CurrentAmount();
    }
    SetProgress(engine::Saturate(paid));
}

void BuildProgress::UpdateProgress(int consumedResourceAmount) {
    SetProgress(engine::SaturatingAdd(currentProgress, consumedResourceAmount));
}

void BuildProgress::SetProgress(int progress) {
    currentProgress = progress;
    // Without a positive total there is nothing to divide by, so the share keeps its initial value
    // and such a site does not count as built, not even after Complete.
    if (totalResourcesToBuild <= 0) return;
    normalizedProgress.Set(static_cast<float>(progress) / static_cast<float>(totalResourcesToBuild));
}

void Building::Describe(engine::Schema<Building>& schema) {
    schema.Base<IInteractable>();
    schema.Field("panelTemplate", &Building::panelTemplate);
    schema.Field("panelPosition", &Building::panelPosition);
    schema.Field("animation", &Building::animation);
    schema.Field("renderer", &Building::renderer);
    schema.Field("builtAsDefault", &Building::builtAsDefault);
    schema.Field("maxCutoutHeight", &Building::maxCutoutHeight);
    schema.Field("requiredToolLevel", &Building::requiredToolLevel);

    schema.Method("OnBuildingComplete", &Building::OnBuildingComplete);
    schema.Method("RequiredToolLevel", &Building::RequiredToolLevel);
    schema.Method("Requirements", &Building::Requirements);
    schema.Method("GetRemainingRequirement", &Building::GetRemainingRequirement);
    schema.Method("SetRequirement", &Building::SetRequirement);
    schema.Method("BuildProgress", &Building::BuildProgress);
    schema.Method("ObserveBuildCompleted", &Building::ObserveBuildCompleted);
    schema.Method("Built", &Building::Built);
    schema.Method("UpdateProgress", &Building::UpdateProgress);
    schema.Method("Complete", &Building::Complete);
    schema.Method("Activate", &Building::Activate);
    schema.Method("Deactivate", &Building::Deactivate);
}

engine::Stream<engine::Handle<Building>> Building::OnBuildingComplete() {
    return engine::Slot<Completions>().subject.Observe();
}

std::vector<RequirementPair> Building::RequiredResources() const {
    return BuildingRequirements::GetBuildRequirements(*this).ToArray();
}

int Building::GetRemainingRequirement(const gathering::IResource& resource) const {
    const Resource* entry = Remaining().Find(resource.Key());
    return entry ? entry->CurrentAmount() : 0;
}

void Building::SetRequirement(const gathering::IResource& resource) {
    if (Resource* entry = Remaining().Find(resource.Key())) {
        entry->SetAmount(resource.CurrentAmount());
    } else {
        engine::Log::Error("Could not found the resource {}", resource.Key().ToString());
    }
}

engine::Stream<float> Building::BuildProgress() const {
    // SwitchMap moves subscribers to the new record whenever UpdateProgress replaces the old one,
    // so they need not subscribe again. While there is no record, before Awake, they hear nothing.
    return progress.Observe().SwitchMap([](const std::shared_ptr<buildings::BuildProgress>& record) {
        return record ? record->NormalizedProgress().Observe() : engine::Stream<float>();
    });
}

engine::Stream<> Building::ObserveBuildCompleted() const {
    // A new record sends its share afresh, so UpdateProgress on a complete site raises this once
    // more. Listeners that must act once take First.
    return BuildProgress().Filter([](float share) { return share >= 1; }).AsUnit();
}

void Building::UpdateProgress() {
    progress.Set(std::make_shared<buildings::BuildProgress>(*this, Remaining()));
}

void Building::Complete() {
    for (Resource& entry : Remaining()) entry.SetAmount(0);
    UpdateProgress();
}

void Building::Consume(gathering::IResourceOwner& resourceOwner, const Resource* resourceAmount) {
    if (!resourceAmount || !progress.Get()) return;
    for (Resource& entry : Remaining()) {
        // The packet's amount limits each kind separately and is not shared out among them. A
        // packet of 5 against 3 wood and 8 stone owed asks for 3 wood and 5 stone, which the owner
        // may still lower.
        const int wanted = std::min(resourceAmount->CurrentAmount(), entry.CurrentAmount());
        const int paid = resourceOwner.ClampAmountWithResource(entry, wanted);
        if (paid <= 0) continue;

        resourceOwner.Spend(entry.Key(), paid);
        // Lowered before the share moves, because reaching 1 also triggers a save, and that has to
        // write what is owed now.
        entry.SetAmount(entry.CurrentAmount() - paid);
        engine::Log::Info("[Building] - Consuming resource: {} - Amount: {}", entry.Key().ToString(),
                          entry.CurrentAmount());
        if (constructWithResourcePouring)
            gathering::PourEffect::Play(entry, Object().Position(), maxCutoutHeight, paid);
        // A copy, since a listener may replace the record.
        std::shared_ptr(progress.Get())->UpdateProgress(paid);
    }
}

gathering::PaymentCheck Building::CanConsume(const gathering::IResourceOwner& resourceOwner) {
    gathering::PaymentCheck check{false, gathering::ResourceList()};
    for (Resource& entry : Remaining()) {
        // Kinds already paid count neither as possible nor as missing. One held kind is enough for
        // a yes, even while others are listed as missing.
        if (entry.CurrentAmount() <= 0) continue;
        if (resourceOwner.HasResource(entry)) {
            check.possible = true;
        } else {
            check.missingResources->emplace_back(entry);
        }
    }
    return check;
}

void Building::OnInfluenced(gathering::IInfluencer&, gathering::IResource*) {
    if (!constructWithResourcePouring && animation) animation->Restart();
}

void Building::Activate() {
    Object().SetActive(true);
    if (requirementsPanel) requirementsPanel->SetActive(true);
}

engine::Stream<> Building::ObserveSave() {
    return engine::Merge(Persistency::ObserveSave(), ObserveBuildCompleted());
}

void Building::Save(const std::string& key) {
    // An untouched site writes no entry. With none stored, Load falls back to an empty map and the
    // full cost stands.
    if (NormalizedProgress() <= 0) return;
    SavedSite saved;
    for (const Resource& entry : Remaining()) saved[entry.Key().ToString()] = entry.CurrentAmount();
    Persistency::Save(key, saved);
}

void Building::Load(const std::string& key) {
    // Saved kinds that the cost does not list are logged and skipped, and kinds the save does not
    // list keep their amount. The share is counted once, after the last.
    for (const auto& [kind, amount] : Persistency::Load(key, SavedSite()))
        SetRequirement(Resource(gathering::ResourceKey(kind), amount));
    UpdateProgress();
}

void Building::Awake() {
    constructWithResourcePouring = framework::GameConfigs::Instance().GetVariableValue<bool>(
        framework::GlobalBlackboardConstants::GameConfigs::ConstructWithResourcePouring);

    // Comes before the subscriptions, which then receive a share at once. A cost without a total
    // is reported, but the site still wakes.
    progress.Set(std::make_shared<buildings::BuildProgress>(*this));
    if (progress.Get()->TotalResourcesToBuild() <= 0) {
        engine::Faults::Report(this, fmt::format("the cost \"{}\" is missing or sums to nothing",
                                                 BuildingRequirements::GetBuildKey(*this)));
    }
    BuildProgress().Subscribe(Lifetime(), [this](float share) {
        if (renderer) renderer->OwnMaterial().SetFloat("_CutoutHeight", maxCutoutHeight * share);
    });
    WatchCompletion();
    MakePanel();
    if (builtAsDefault) Complete();
}

void Building::OnDisable() {
    // Deactivate switches only the site's object, so the panel is taken along here. Activate shows
    // it again.
    if (requirementsPanel) requirementsPanel->SetActive(false);
}

void Building::OnDestroy() {
    if (requirementsPanel) requirementsPanel->Destroy();
}

float Building::NormalizedProgress() const {
    return progress.Get() ? progress.Get()->NormalizedProgress().Get() : 0;
}

const Price& Building::Remaining() const {
    // Filled on first use, so that const queries work even before Awake. From then on these are
    // the amounts that payments count down.
    if (!requirements) requirements.emplace(BuildingRequirements::GetBuildRequirements(*this));
    return *requirements;
}

void Building::WatchCompletion() {
    // Also runs for sites completed by loading or by default. The delay of a frame lets whatever
    // else reacts to the completion change the scene first.
    ObserveBuildCompleted().Delay(engine::NextFrame()).Subscribe(Lifetime(), [] {
        engine::NavigationSurface::RebuildScene();
    });
    // A site that is already complete before the game starts, through its save or builtAsDefault,
    // is not announced as newly built.
    ObserveBuildCompleted()
        .SkipUntil(framework::GameStateObservables::Instance().ObserveGameStart())
        .Subscribe(Lifetime(), [this] {
            engine::Slot<Completions>().subject.Emit(this);
            engine::Larkspan::SendDesignEvent("building:complete:" + Object().Name(), 1);
        });
}

void Building::MakePanel() {
    if (!panelTemplate) return;
    requirementsPanel = panelTemplate->Instantiate((panelPosition ? *panelPosition : Object()).Position());
    requirementsPanel->RequireComponent<interface::ResourceConsumerRequirementsPanel>().Init(*this);
}

void OnBuildingComplete::Describe(engine::Schema<OnBuildingComplete>& schema) {
    schema.Field("OnBuilt", &OnBuildingComplete::OnBuilt);
}

void OnBuildingComplete::Start() {
    const Building* building = Object().GetComponentInParents<Building>();
    if (!building) throw engine::Error("there is no Building on this object or above it");
    // A site that is already complete raises the event during Start, so handlers also run for
    // restored buildings.
    building->ObserveBuildCompleted().Subscribe(Lifetime(), [this] { OnBuilt.Invoke(); });
}

}  // namespace buildings
