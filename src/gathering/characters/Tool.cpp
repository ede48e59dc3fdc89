/*
 * Runs a tool from ownership through swinging to upgrading. A swing sets the animator's trigger,
 * and the packet is delivered only when the animation reports back through `swingComplete`. The
 * upgrade level is an object built anew at each game start; until the first one, `startLevel`
 * stands in for it, so loading and saving work in either phase. Reaching a level turns into a
 * number in the shared tool stats, looked up by the object's name. The two refusals at the end
 * carry the tool and a message for the player.
 */
#include "gathering/characters/Tool.h"

#include "buildings/costs/CostBlackboards.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/reactive/Timers.h"
#include "engine/render/Renderer.h"
#include "engine/services/Larkspan.h"
#include "engine/ui/View.h"
#include "framework/blackboards/Accessors.h"
#include "framework/state/GameStateObservables.h"
#include "gathering/characters/CollectableTool.h"
#include "gathering/characters/MainPlayerCharacter.h"
#include "gathering/persistence/Persistency.h"

namespace gathering {

using engine::Larkspan;
using engine::Log;
using engine::UiEvents;
using framework::GameStateObservables;

namespace {

// Counted from each game start, before `ObserveSave` begins to listen for occasions to save.
constexpr int kFramesBeforeSaving = 5;

}  // namespace

void Tool::ToolData::Describe(engine::Schema<ToolData>& schema) {
    schema.Required("Enabled", &ToolData::Enabled);
    schema.Required("Level", &ToolData::Level);
}

void Tool::Describe(engine::Schema<Tool>& schema) {
    schema.Field("isDummy", &Tool::isDummy);
    schema.Field("resource", &Tool::resource);
    schema.Field("influenceAmount", &Tool::influenceAmount);
    schema.Field("defaultEnableState", &Tool::defaultEnableState);
    schema.Field("animator", &Tool::animator);
    schema.Field("paramName", &Tool::paramName);
    schema.Field("raiseUIEventWhenActivated", &Tool::raiseUIEventWhenActivated);
    schema.Field("uiEvent", &Tool::uiEvent);
    schema.Method("OnSwingByAnimation", &Tool::OnSwingByAnimation);
    schema.Method("Activate", &Tool::Activate);
    schema.Method("Deactivate", &Tool::Deactivate);
    schema.Method("IsEnabled", &Tool::IsEnabled);
    schema.Method("SetIsEnabled", &Tool::SetIsEnabled);
    schema.Method("Kind", &Tool::Kind);
    schema.Method("InfluenceAmount", &Tool::InfluenceAmount);
    schema.Method("CurrentLevel", &Tool::CurrentLevel);
    schema.Method("UpgradeRequirement", &Tool::UpgradeRequirement);
}

// Ownership starts from the data's default, which a later `Load` overrides. The level is left to
// the game start, so code that needs the `Level` object must not run before then.
void Tool::Init() {
    SetIsEnabled(defaultEnableState);
    renderer = Object().GetComponentInChildren<engine::Renderer>();
    if (!animator) animator = Object().GetComponentInParents<engine::Animator>();
    GameStateObservables::Instance().ObserveGameStart().Subscribe(Lifetime(), [this] { BuildLevel(); });
}

void Tool::SetIsEnabled(bool owned) {
    toolEnabled.Set(owned);
    Log::Info("[{}] - Enabled: {}", "Tool", owned ? "True" : "False");
}

// Only the keys are compared, not the amounts. A tool without a resource collects nothing.
bool Tool::CanCollect(const IResource& other) const {
    return resource && resource->Key() == other.Key();
}

// The trigger is set by this call itself, not by subscribing to the result, so each call starts a
// swing animation.
engine::Stream<Resource> Tool::Collect(int amount) {
    animator->SetTrigger(paramName);
    return CreateObservable(amount);
}

// The amount is fixed when the stream is made; the kind is read when the swing lands. `First`
// limits each subscription to one packet, however often the animation reports afterwards.
engine::Stream<Resource> Tool::CreateObservable(int amount) {
    return engine::Stream<Resource>::Create([tool = engine::Handle(this),
                                             amount](const engine::Observer<Resource>& out) {
        // The stream may be subscribed to after the tool is gone; it then delivers nothing.
        if (!tool) return;
        tool->swingComplete.Observe().First().Subscribe(out.Lifetime(), [tool, amount, out] {
            const Resource packet(tool->resource->Key(), amount);
            Log::Info("[{}] - Consuming resource: {} - Amount: {}", "Tool", packet.Key().ToString(), amount);
            if (tool->raiseUIEventWhenActivated) UiEvents::Send("OnToolSwing");
            out.Next(packet);
        });
    });
}

// The material is chosen again at each activation, so a change in the golden tool's state shows
// the next time this tool is taken up, not while it is in use.
void Tool::Activate() {
    Object().SetActive(true);
    if (raiseUIEventWhenActivated) UiEvents::Send(uiEvent);
    if (!renderer) return;
    renderer->SetMaterial(
        framework::AssetReferences::Instance().GetVariableValue<engine::Asset<engine::Material>>(
            IsGolden() ? "GoldenToolMat" : "DefaultToolMat"));
}

// The golden tool counts only while it is active and only for a tool of the same kind. There may
// be no current one, hence the null check first.
bool Tool::IsGolden() const {
    const CollectableGoldenTool* golden = CollectableGoldenTool::Current();
    return golden && golden->IsActive() && CanCollect(*golden->Resource());
}

void Tool::Deactivate() {
    Object().SetActive(false);
    if (raiseUIEventWhenActivated) UiEvents::Send("OnToolDeactivated");
}

void Tool::BuildLevel() {
    using Prices = std::vector<buildings::RequirementPairCollection>;
    // The fallback is a single price of 0 coins, kept by dummies, by tools without a resource and
    // by kinds that have no listed prices.
    Prices prices{{.RequirementPairs = {{"Coin", 0}}}};
    // `KeySuffix` dereferences the resource, so it may be asked only after this check.
    if (!isDummy && resource) {
        const engine::Variable* listed =
            buildings::ToolUpgradeRequirements::Instance().GetVariable(KeySuffix());
        if (listed) prices = listed->As<Prices>();
    }
    const std::vector<engine::Handle<buildings::IUpgradableStatOwner>> statOwners{this};
    // On a later game start the old level still exists while the new one is being built, so
    // `CurrentLevel` carries it over: a tool at level 3 stays at 3. The first time, it yields
    // `startLevel`.
    level = std::make_unique<buildings::Upgrade::Level>(std::move(prices), statOwners, CurrentLevel());
}

buildings::Upgrade::Level& Tool::Level() const {
    if (!level) throw engine::Error("{} has no levels before a game has started", Path());
    return *level;
}

int Tool::CurrentLevel() const {
    return level ? level->CurrentLevel() : startLevel;
}

// A result of 0 can mean no level yet, no further upgrade, an empty price or a first amount of 0.
// For a price of 100 coins and 20 of another kind it is 100.
int Tool::UpgradeRequirement() const {
    if (!level || !level->HasUpgrade()) return 0;
    const ResourceList price = level->Requirements();
    return price.empty() ? 0 : price.front()->CurrentAmount();
}

void Tool::UpgradeStats(const buildings::IUpgradable& upgradable) {
    std::string name = "Player_" + Object().Name();
    std::erase(name, ' ');
    const engine::Variable* stats = buildings::ToolStats::Instance().GetVariable(name);
    if (!stats) return Log::Warning("Could not found tool stat: {}", name);
    // Tools of other characters may share a name with the player's; stopping here keeps them from
    // overwriting the player's stat.
    if (!Object().GetComponentInParents<MainPlayerCharacter>()) return;

    const auto byLevel = stats->As<std::vector<int>>();
    // This must come before the index is worked out: `size() - 1` on an empty list would wrap
    // round to a huge unsigned number.
    if (byLevel.empty()) return Log::Warning("Could not found tool stat: {}", name);
    // A server may have shortened the list since the level was saved.
    const std::size_t reached = std::min<std::size_t>(upgradable.CurrentLevel(), byLevel.size() - 1);
    // With the list {1, 2, 4}, level 1 writes 2, and level 5 is held to index 2 and writes 4.
    buildings::CurrentToolStats::Instance().SetVariableValue(name, byLevel[reached]);
}

// The free upgrade flag only selects which analytics events are sent; the payment itself is passed
// to the level in both cases.
void Tool::Consume(IResourceOwner& resourceOwner, const Resource* amount) {
    const std::string& name = Object().Name();
    if (framework::TempVars::Instance().GetVariableValue<bool>("HasFreeUpgrade")) {
        Larkspan::SendDesignEvent("ad:upgrade:tool:" + name, 1);
        Larkspan::SendDesignEvent("tool:upgrade:ad:" + name, 1);
    } else {
        Larkspan::SendDesignEvent("tool:upgrade:resource:" + name, 1);
    }
    Level().Consume(resourceOwner, amount);
}

// Unlike `Consume`, this may be asked before a game has started: a missing level yields the
// default check instead of a throw.
PaymentCheck Tool::CanConsume(const IResourceOwner& resourceOwner) {
    return isDummy || !level ? PaymentCheck() : level->CanConsume(resourceOwner);
}

// Each game start replaces the level object, so the outer `SwitchMap` drops the old subscriptions,
// waits again and then listens to the new level. `BuildLevel` must have run by the end of the
// wait, or `Level` throws.
engine::Stream<> Tool::ObserveSave() {
    const auto occasions = [tool = engine::Handle(this)] {
        if (!tool) return engine::Stream<>();
        return engine::Merge(Persistency::ObserveSave(), tool->toolEnabled.Observe().AsUnit(),
                             tool->Level().ObserveLevel().AsUnit());
    };
    return GameStateObservables::Instance().ObserveGameStart().SwitchMap(
        [occasions] { return engine::AfterFrames(kFramesBeforeSaving).SwitchMap(occasions); });
}

void Tool::Save(const std::string& key) {
    Persistency::Save(key, ToolData{IsEnabled(), CurrentLevel()});
}

// With nothing saved, the tool falls back to its default ownership and level 0. `startLevel` is
// set in any case, for the first `BuildLevel` to read; a level that already exists has to be set
// as well, since `CurrentLevel` then ignores `startLevel`.
void Tool::Load(const std::string& key) {
    const ToolData saved = Persistency::Load(key, ToolData{defaultEnableState, 0});
    startLevel = saved.Level;
    if (level) level->Set(saved.Level);
    SetIsEnabled(saved.Enabled);
}

void DoesNotHaveTheRequiredTool::Describe(engine::Schema<DoesNotHaveTheRequiredTool>& schema) {
    schema.Base<CanNotInfluenceException>();
    schema.Method("RequiredTool", &DoesNotHaveTheRequiredTool::RequiredTool);
}

DoesNotHaveTheRequiredTool::DoesNotHaveTheRequiredTool(Tool& tool)
    : Refusal("Need " + tool.Object().Name() + "!", engine::kRed), tool(tool) {}

void RequiresHigherLevelTool::Describe(engine::Schema<RequiresHigherLevelTool>& schema) {
    schema.Base<CanNotInfluenceException>();
    schema.Method("RequiredTool", &RequiresHigherLevelTool::RequiredTool);
    schema.Method("RequiredLevel", &RequiresHigherLevelTool::RequiredLevel);
}

// A `requiredLevel` of 2 reads "Need Level 3" and the tool's name. The saturating addition keeps
// the largest int from overflowing.
RequiresHigherLevelTool::RequiresHigherLevelTool(Tool& tool, int requiredLevel)
    : Refusal(fmt::format("Need Level {} {}", engine::SaturatingAdd(requiredLevel, 1), tool.Object().Name()),
              engine::kRed),
      tool(tool),
      requiredLevel(requiredLevel) {}

}  // namespace gathering
