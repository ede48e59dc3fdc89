/*
 * Ties a figure to the stock it gains for, the tools it carries and whatever moves it. Awake
 * collects the tools and the source of velocity once, and later queries walk that fixed list in
 * order. SetOwner must come before Owner or Gain, which throw without an owner.
 */
#include "gathering/characters/Character.h"

#include "engine/core/Log.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reactive/Timers.h"
#include "gathering/characters/Player.h"
#include "gathering/characters/Tool.h"
#include "gathering/persistence/Persistency.h"
#include "gathering/resources/Health.h"

namespace gathering {

namespace {

// Compared with a squared length, which saves a square root; it equals a speed of about 0.032.
constexpr float kRunningSpeedSquared = 0.001f;

}  // namespace

void Character::Describe(engine::Schema<Character>& schema) {
    schema.Field("deactivateTools", &Character::deactivateTools);
    schema.Method("Running", &Character::Running);
    schema.Method("EnabledTools", &Character::EnabledTools);
    schema.Method("GetToolFor", &Character::ToolForKind);
    schema.Method("HasCollectorFor", &Character::CollectsKind);
    schema.Method("ObserveGainedResource", &Character::ObserveGainedResource);
    schema.Method("Die", &Character::Die);
}

void Character::Awake() {
    rigidbody = Object().GetComponent<engine::Rigidbody>();
    agent = Object().GetComponent<engine::NavigationAgent>();
    for (Tool* tool : Object().GetComponentsInChildren<Tool>()) tools.emplace_back(tool);
    for (const auto& tool : tools) tool->Init();

    // Tools are put away a frame after the load, not at once, and each handle is checked again
    // because a tool may be gone by then.
    Persistency::Loaded().Delay(engine::NextFrame()).Subscribe(Lifetime(), [this] {
        for (const auto& tool : tools) {
            if (tool && deactivateTools) tool->Deactivate();
        }
    });
}

Player& Character::Owner() const {
    if (!owner) throw engine::Error("{} has no owner", Path());
    return *owner;
}

void Character::SetOwner(Player& stock) {
    owner = stock;
}

// The rigidbody wins when both exist. With neither, an error is logged and the figure counts as
// standing still.
engine::Vec3 Character::Velocity() const {
    if (rigidbody) return rigidbody->Velocity();
    if (agent) return agent->Velocity();
    engine::Log::Error("No velocity provider founded");
    return engine::Vec3(0);
}

bool Character::Running() const {
    return engine::LengthSquared(Velocity()) > kRunningSpeedSquared;
}

std::vector<Tool*> Character::EnabledTools() const {
    std::vector<Tool*> owned;
    for (const auto& tool : tools) {
        if (tool && tool->IsEnabled()) owned.push_back(tool.Get());
    }
    return owned;
}

Tool* Character::GetToolFor(const IResource& resource) const {
    for (const auto& tool : tools) {
        if (tool && tool->CanCollect(resource)) return tool.Get();
    }
    return nullptr;
}

// Skips a tool that matches but is not enabled and goes on searching, so its answer can differ
// from GetToolFor's.
Tool* Character::GetEnabledToolFor(const IResource& resource) const {
    for (const auto& tool : tools) {
        if (tool && tool->IsEnabled() && tool->CanCollect(resource)) return tool.Get();
    }
    return nullptr;
}

// The stock is updated before the event goes out, so listeners already find the packet added.
void Character::Gain(IResource& resource) {
    Owner().AddResource(resource);
    gainedResource.Emit(resource);
}

void Character::Die() const {
    Object().RequireComponent<Health>().SetAmount(0);
}

}  // namespace gathering
