/*
 * Gives the player's figure its health, regeneration, tools, influencers and starting place.
 * Prepare fills in component references that data left unset, and Awake relies on them to join the
 * figure to the player's stock. Regeneration draws on that same stock. SetStartingPosition must
 * run after Awake, which records the position used after a death.
 */
#include "gathering/characters/MainPlayerCharacter.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/reactive/Timers.h"
#include "engine/services/Larkspan.h"
#include "framework/blackboards/Accessors.h"
#include "framework/blackboards/Persistents.h"
#include "framework/state/GameStateObservables.h"
#include "gathering/characters/Player.h"
#include "gathering/characters/Tool.h"
#include "gathering/influence/NullInfluencer.h"
#include "gathering/persistence/Persistency.h"
#include "gathering/resources/Health.h"

namespace gathering {

using framework::GameStateObservables;

namespace {

bool PlayerDied() {
    return framework::TempVars::Instance().GetVariableValue<bool>("PlayerDied");
}

// With CurrentWorld 1 and CurrentLevelIndex 2 the player has just arrived; once the two are equal,
// the saved position applies again.
bool JustArrived() {
    const auto& kept = framework::Persistents::Instance();
    return kept.GetVariableValue<int>("CurrentWorld") < kept.GetVariableValue<int>("CurrentLevelIndex");
}

/// A place far from any ground would leave the player falling at every start.
engine::Vec3 SavedPositionOr(engine::Vec3 fallback) {
    constexpr float kFurthestFromGround = 10;
    const engine::Vec3 saved = Persistency::Load(Persistency::MainPlayerCharPosition(), fallback);
    const auto* surface = engine::NavigationSurface::Find();
    // With no navigation surface there is nothing to measure against, so the saved position is
    // taken as it is.
    if (!surface) return saved;
    const std::optional<engine::Vec3> ground = surface->NearestPoint(saved);
    // A saved point 4 from the nearest ground is kept; one 12 away, or with no ground found, gives
    // way to the fallback.
    return ground && glm::distance(*ground, saved) <= kFurthestFromGround ? saved : fallback;
}

}  // namespace

void MainPlayerCharacter::Describe(engine::Schema<MainPlayerCharacter>& schema) {
    schema.Field("character", &MainPlayerCharacter::character);
    schema.Field("health", &MainPlayerCharacter::health);
    schema.Field("animator", &MainPlayerCharacter::animator);
    schema.Field("regenerationPerFood", &MainPlayerCharacter::regenerationPerFood);
    schema.Field("regenerationPeriod", &MainPlayerCharacter::regenerationPeriod);
    schema.Field("resourceToRegenerate", &MainPlayerCharacter::resourceToRegenerate);
    schema.Field("OnHealthRegenerated", &MainPlayerCharacter::OnHealthRegenerated);
    schema.Method("Instance", &MainPlayerCharacter::Instance);
    schema.Method("Character", &MainPlayerCharacter::Character);
    schema.Method("CurrentHealth", &MainPlayerCharacter::CurrentHealth);
    schema.Method("SetCurrentHealth", &MainPlayerCharacter::SetCurrentHealth);
    schema.Method("FullHealth", &MainPlayerCharacter::FullHealth);
    schema.Method("RegenerateHealthWithOneFood", &MainPlayerCharacter::RegenerateHealthWithOneFood);
    schema.Method("RegenerateHealth", &MainPlayerCharacter::RegenerateHealth);
    schema.Method("EnableTool", &MainPlayerCharacter::EnableTool);
    schema.Method("ObserveToolEnabled", &MainPlayerCharacter::ObserveToolEnabled);
    schema.Method("SetAnimationSpeed", &MainPlayerCharacter::SetAnimationSpeed);
}

void MainPlayerCharacter::Prepare() {
    if (!character) character = Object().GetComponent<gathering::Character>();
    if (!health) health = Object().GetComponent<Health>();
    if (!animator)
        animator = Object().GetComponentInChildren<engine::Animator>(engine::Search::IncludeInactive);
}

void MainPlayerCharacter::Awake() {
    if (!character) throw engine::Error("the player has no figure");
    // Must be read before SetStartingPosition moves the figure, since it is where a player who
    // died starts again.
    initialPos = Object().Position();
    character->SetOwner(Player::Instance());
    for (IInfluencer* influencer : Object().GetComponents<IInfluencer>())
        influencers.emplace_back(influencer);
    // Read once, so changing the setting later has no effect on this figure.
    if (framework::GameConfigs::Instance().GetVariableValue<bool>("Player_AutoRegenerate"))
        RegenerateInGames();

    character->ObserveGainedResource().Subscribe(Lifetime(), [this] {
        // Looked up at each gain, and without a signal the gain simply passes without feedback.
        const auto* play =
            framework::Feedbacks::Instance().GetVariableValue<engine::Signal*>("PlayFeedbacksEvent");
        if (play) play->RaiseFrom(Object(), {"GainedResource"});
    });
}

int MainPlayerCharacter::CurrentHealth() const {
    return health->CurrentAmount();
}

// Nobody starts out dead: a value of 0 or less, or any value after a death, becomes full health.
// Above that the value is passed on without a cap.
void MainPlayerCharacter::SetCurrentHealth(int value) {
    health->SetAmount(value <= 0 || PlayerDied() ? FullHealth() : value);
}

int MainPlayerCharacter::FullHealth() const {
    return health->InitialAmount();
}

// The period is read at each game start, so a changed value applies from the next game on. The
// interval ends with the game.
void MainPlayerCharacter::RegenerateInGames() {
    GameStateObservables::Instance()
        .ObserveGameStart()
        .SwitchMap([this] {
            return engine::Interval(regenerationPeriod.Value())
                .TakeUntil(GameStateObservables::Instance().ObserveGameEnd());
        })
        .Subscribe(Lifetime(), [this] { EatToRegenerate(); });
}

void MainPlayerCharacter::EatToRegenerate() {
    Player& stock = Player::Instance();
    // Checked before spending, so no food is lost on a figure at full health.
    if (CurrentHealth() >= FullHealth() || !stock.HasResource(*resourceToRegenerate)) return;
    stock.Spend(resourceToRegenerate->Key(), 1);
    RegenerateHealthWithOneFood();
}

// Spends nothing itself; a caller that wants the food paid for must do so first, as
// EatToRegenerate does.
void MainPlayerCharacter::RegenerateHealthWithOneFood() {
    const int healed = engine::SaturatingAdd(CurrentHealth(), regenerationPerFood.Value());
    // With 8 of 10 health and 5 per food, the sum of 13 is cut to 10. The lower bound matters only
    // if the setting is negative.
    health->SetAmount(std::max(std::min(healed, FullHealth()), 0));
    OnHealthRegenerated.Invoke();
}

void MainPlayerCharacter::RegenerateHealth() {
    health->SetAmount(FullHealth());
    OnHealthRegenerated.Invoke();
}

IInfluencer& MainPlayerCharacter::GetInfluencerFor(const std::type_info& type,
                                                   IInteractable* interactable) const {
    for (const auto& each : influencers) {
        IInfluencer* influencer = each.Get();
        // Compares the exact dynamic type, so an influencer derived from the requested one does
        // not match. CanInfluence must agree too, and a refusal lets the search go on.
        if (influencer && typeid(*influencer) == type && influencer->CanInfluence(interactable))
            return *influencer;
    }
    // Callers get a usable influencer even when nothing fits, so they need no null check.
    return CompletingNullInfluencer::Instance();
}

void MainPlayerCharacter::EnableTool(const Resource& resource) {
    // Searches disabled tools too, since the one to be enabled is usually still off.
    Tool* tool = character->GetToolFor(resource);
    if (!tool) throw engine::Error("the player has no tool for {}", resource.Key().ToString());
    tool->SetIsEnabled(true);
    // Emitted after the change, so listeners already see the tool as enabled.
    toolEnabled.Emit(tool);
    engine::Larkspan::SendDesignEvent("tool:enabled:" + tool->Object().Name(), 1);
}

void MainPlayerCharacter::SetAnimationSpeed(const std::string& paramName, float value) const {
    animator->SetFloat(paramName, value);
}

// An arrival on a new level ignores both the saved position and a death, and takes position and
// rotation from the tagged object. If there is no such object, the figure stays where the scene
// put it.
void MainPlayerCharacter::SetStartingPosition() const {
    engine::GameObject& figure = Object();
    if (!JustArrived()) {
        figure.SetPosition(PlayerDied() ? initialPos : SavedPositionOr(figure.Position()));
    } else if (const engine::GameObject* arrival = engine::Scenes::FindWithTag("ArrivalPosition")) {
        figure.SetPosition(arrival->Position());
        figure.SetRotation(arrival->Rotation());
    }
    // Comes last so that it corrects a height below zero from any of the sources above.
    if (figure.Position().y < 0) figure.SetPosition(engine::Flat(figure.Position()) + engine::kUp);
}

}  // namespace gathering
