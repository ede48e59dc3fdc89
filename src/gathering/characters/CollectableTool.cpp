/*
 * Runs tools that the player picks up by touch, and a golden variant that is paid for with an
 * advert. The base class waits for the loaded state, calls Init, then calls OnTriggered at the
 * first contact; the golden tool overrides both steps. Its path is lie, offer, advert, bonus,
 * destroy, and it can end early at the first three. The spawner and the golden tool share the
 * variable "GoldenToolTaken", which keeps a second one from dropping.
 */
#include "gathering/characters/CollectableTool.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/physics/Collider.h"
#include "engine/reactive/Timers.h"
#include "engine/render/Material.h"
#include "engine/services/Larkspan.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/View.h"
#include "framework/blackboards/Accessors.h"
#include "framework/blackboards/Persistents.h"
#include "gathering/characters/MainPlayerCharacter.h"
#include "gathering/persistence/Persistency.h"
#include "gathering/resources/PouredResource.h"
#include "interface/adverts/AdButton.h"
#include "interface/hud/ResourceIcons.h"

namespace gathering {

using framework::TempVars;

namespace {

/// A reward may arrive this long after its advert has closed.
constexpr float kLateRewardSeconds = 10;

// Asks for an enabled tool, so one that the player carries but has not yet unlocked does not
// count.
bool PlayerOwnsToolFor(const Resource& kind) {
    return MainPlayerCharacter::Instance().Character().HasCollectorFor(kind);
}

void MakeCurrent(CollectableGoldenTool& tool) {
    TempVars::Instance().SetVariableValue("GoldenToolTaken", &tool);
}

engine::Material* MaterialNamed(std::string_view name) {
    return framework::AssetReferences::Instance().GetVariableValue<engine::Material*>(name);
}

// Does nothing when the variable does not exist.
void DressPlayerIn(engine::Asset<engine::Material> material) {
    engine::Variable* worn = TempVars::Instance().GetVariable("CurrentMainCharacterMaterial");
    if (worn) worn->Set(material);
}

}  // namespace

void CollectableTool::Describe(engine::Schema<CollectableTool>& schema) {
    schema.Required("trigger", &CollectableTool::trigger);
    schema.Required("resource", &CollectableTool::resource);
    schema.Method("Resource", &CollectableTool::Resource);
}

// Init runs before contact is observed, so whatever it subscribes is in place even if the player
// already stands inside and OnTriggered follows at once. First() limits this to one touch.
void CollectableTool::Start() {
    Persistency::Loaded()
        .Delay(engine::NextFrame())
        .SwitchMap([this] {
            Init();
            return ObservePlayerContact().First();
        })
        .Subscribe(Lifetime(), [this] { OnTriggered(); });
}

engine::Stream<> CollectableTool::ObservePlayerContact() const {
    const auto isPlayer = [](const engine::Collider* other) {
        return other && other->Object().GetComponentInParents<MainPlayerCharacter>();
    };
    // A figure that a resumed game puts inside entered before this listened.
    if (std::ranges::any_of(trigger->Overlapping(), isPlayer)) return engine::Just();
    return trigger->ObserveTriggerEnter()
        .Filter([isPlayer](const engine::Handle<engine::Collider>& other) { return isPlayer(other.Get()); })
        .AsUnit();
}

void CollectableTool::Init() {
    if (PlayerOwnsToolFor(*resource)) Object().Destroy();
}

// EnableTool throws when the player has no such tool, and the pickup then stays where it is.
void CollectableTool::OnTriggered() {
    MainPlayerCharacter::Instance().EnableTool(*resource);
    Object().Destroy();
}

void CollectableGoldenTool::Describe(engine::Schema<CollectableGoldenTool>& schema) {
    schema.Base<CollectableTool>();
    schema.Field("text", &CollectableGoldenTool::text);
    schema.Field("iconsRepository", &CollectableGoldenTool::iconsRepository);
    schema.Required("adButton", &CollectableGoldenTool::adButton);
    schema.Required("lifetimeBeforeTaken", &CollectableGoldenTool::lifetimeBeforeTaken);
    schema.Method("IsActive", &CollectableGoldenTool::IsActive);
    schema.Method("SetVisuals", &CollectableGoldenTool::SetVisuals);
    schema.Method("OnWatchClicked", &CollectableGoldenTool::OnWatchClicked);
}

CollectableGoldenTool* CollectableGoldenTool::Current() {
    return TempVars::Instance().GetVariableValue<CollectableGoldenTool*>("GoldenToolTaken");
}

// Does not call the base version, which destroys a pickup whose tool is owned: golden tools drop
// only for owned tools and would vanish at once.
void CollectableGoldenTool::Init() {
    MakeCurrent(*this);
    Object().RequireComponent<PourTween>().ObservePourTweenComplete().Subscribe(Lifetime(), [] {});
    // The countdown covers only the time before the touch. Once triggered has emitted, the tool
    // outlives it to carry the offer.
    engine::Timer(lifetimeBeforeTaken.Value()).TakeUntil(triggered.Observe()).Subscribe(Lifetime(), [this] {
        Object().Destroy();
    });
}

// Hides the tool instead of destroying it, because the advert and bonus subscriptions live as long
// as this object. Disabling the trigger prevents further contacts.
void CollectableGoldenTool::OnTriggered() {
    for (engine::GameObject* child : Object().Children()) child->SetActive(false);
    trigger->SetEnabled(false);
    triggered.Emit();
    engine::UiEvents::Send("OnGoldenToolTaken");
}

void CollectableGoldenTool::SetVisuals(engine::Image& icon, engine::Label& label) const {
    icon.SetSprite(iconsRepository->GetIcon(*Resource()));
    // With the text "Lasts {0} s" and a duration of 30, the label reads "Lasts 30 s".
    label.SetText(engine::FillPattern(text, fmt::format("{}", adButton->Duration())));
}

// Both subscriptions are made before Watch, so no event of the advert is missed. If it closes and
// no reward comes within the grace time, the tool goes; a reward in time cancels that and starts
// the bonus.
void CollectableGoldenTool::OnWatchClicked() {
    interface::AdButton::ObserAdClosed()
        .Delay(engine::Timer(kLateRewardSeconds))
        .TakeUntil(adButton->ObserveRewarded())
        .Subscribe(Lifetime(), [this] { ResetToDefaultAndDestroy(); });
    adButton->ObserveRewarded().First().Subscribe(Lifetime(), [this] { BeginBonus(); });
    engine::Larkspan::SendDesignEvent("ad:goldenitem:" + Resource()->Name(), 1);
    adButton->Watch();
}

void CollectableGoldenTool::BeginBonus() {
    // A repeated reward stops here, so the bonus neither restarts nor subscribes to its end twice.
    if (std::exchange(isActive, true)) return;
    plainMaterial = MaterialNamed("DefaultPlayerMat");
    DressPlayerIn(MaterialNamed("GoldenPlayerMat"));
    adButton->ObserveBonusEnded().First().Subscribe(Lifetime(), [this] { ResetToDefaultAndDestroy(); });
}

// Clearing isActive before Destroy keeps OnDestroy from changing the material as well. It also
// serves the unrewarded path, where the player is simply given the default material again.
void CollectableGoldenTool::ResetToDefaultAndDestroy() {
    engine::Log::Info("[CollectableGoldenTool] Resetting golden tool");
    isActive = false;
    Object().Destroy();
    DressPlayerIn(MaterialNamed("DefaultPlayerMat"));
}

void CollectableGoldenTool::OnDestroy() {
    // Its island may go during the bonus, and the player must not stay golden.
    if (isActive) DressPlayerIn(plainMaterial);
}

void CollectableGoldenToolSpawner::GoldenToolSpawnSetup::Describe(
    engine::Schema<GoldenToolSpawnSetup>& schema) {
    schema.Required("Template", &GoldenToolSpawnSetup::Template);
    schema.Required("Chance", &GoldenToolSpawnSetup::Chance);
}

void CollectableGoldenToolSpawner::Describe(engine::Schema<CollectableGoldenToolSpawner>& schema) {
    schema.Field("spawnSetups", &CollectableGoldenToolSpawner::spawnSetups);
    schema.Method("Instance", &CollectableGoldenToolSpawner::Instance);
    schema.Method("RollDiceAndSpawn", &CollectableGoldenToolSpawner::RollDiceAndSpawn);
}

// Setups are rolled in list order and the first success ends the search, so earlier entries are
// favoured. With two owned tools at 0.5 each, the first drops half the time and the second a
// quarter.
void CollectableGoldenToolSpawner::RollDiceAndSpawn(engine::Vec3 position) const {
    if (!framework::Persistents::Instance().GetVariableValue<bool>("CompletedSmallIslands")) return;
    // One golden tool at a time, and none when there is no advert to offer for it.
    if (CollectableGoldenTool::Current() || !engine::Larkspan::IsRewardedVideoAvailable()) return;
    for (const GoldenToolSpawnSetup& setup : spawnSetups) {
        if (engine::Random::Shared().Value() > setup.Chance.Value()) continue;
        // Reads the resource from the template itself, so nothing is instantiated for a tool that
        // the player does not own.
        const auto* specimen = setup.Template->Peek<CollectableGoldenTool>();
        if (!specimen) throw engine::Error("the template {} is no golden tool", setup.Template->Name());
        if (!PlayerOwnsToolFor(*specimen->Resource())) continue;
        // Registered here already, because the new tool's own Init runs at least a frame later and
        // another roll could come in between.
        return MakeCurrent(setup.Template->Instantiate(position).RequireComponent<CollectableGoldenTool>());
    }
}

}  // namespace gathering
