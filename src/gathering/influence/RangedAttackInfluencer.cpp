#include "gathering/influence/RangedAttackInfluencer.h"

#include "agents/combat/Projectile.h"
#include "engine/core/Log.h"
#include "engine/physics/Sensor.h"
#include "engine/reactive/Timers.h"
#include "engine/render/Camera.h"
#include "framework/blackboards/Accessors.h"
#include "framework/state/GameStateObservables.h"
#include "gathering/influence/NullInfluencer.h"
#include "gathering/resources/ResourceBehaviours.h"
#include "gathering/resources/TargetEffects.h"

namespace gathering {

using framework::GameStateObservables;

namespace {

constexpr int kAimingCameraPriority = 50;
constexpr float kAimingCameraLingerSeconds = 2;

void SetAimingCameraPriority(int priority) {
    auto* camera =
        framework::SceneReferences::Instance().GetVariableValue<engine::VirtualCamera*>("ArrowCam");
    if (camera) camera->SetPriority(priority);
}

/// What a projectile carries. The archer or the target may be gone before it hits.
struct Shot {
    void Deliver() const {
        // A target that another shot has felled does not die twice.
        if (!target || !target->InteractionEnabled()) return;
        Resource packet(kind, amount);
        target->OnInfluenced(archer ? *archer : NullInfluencer::Instance(), &packet);
    }

    engine::Handle<IInfluencer> archer;
    engine::Handle<IInteractable> target;
    ResourceKey kind;
    int amount = 0;
};

void Launch(agents::Projectile& projectile, const Shot& shot) {
    projectile.StartMovement()
        .TakeUntil(GameStateObservables::Instance().ObserveGameEnd())
        .Subscribe(
            projectile.Lifetime(),
            [shot, &projectile] {
                shot.Deliver();
                projectile.Object().DestroyNow();
            },
            [] { engine::Log::Warning("The projectile hit nothing"); });
}

}  // namespace

void RangedAttackInfluencer::Describe(engine::Schema<RangedAttackInfluencer>& schema) {
    schema.Base<AnimationBasedInfluencer>();
    schema.Required("projectileTemplate", &RangedAttackInfluencer::projectileTemplate);
    schema.Required("projectileSpawnPosition", &RangedAttackInfluencer::projectileSpawnPosition);
    schema.Required("targetResource", &RangedAttackInfluencer::targetResource);
    schema.Field("requireLos", &RangedAttackInfluencer::requireLos);
    schema.Field("los", &RangedAttackInfluencer::los);
    schema.Field("highlightTarget", &RangedAttackInfluencer::highlightTarget);
}

bool RangedAttackInfluencer::CanInfluence(IInteractable* interactable) {
    const auto* component = dynamic_cast<const engine::Component*>(interactable);
    if (!component) return false;
    engine::GameObject& object = component->Object();
    const auto* resource = dynamic_cast<const InteractableResourceBehaviour*>(component);

    const bool fits = AnimationBasedInfluencer::CanInfluence(interactable) && resource &&
                      resource->SameWithResource(*targetResource);
    const bool seen = !requireLos || InLineOfSight(object);
    if (highlightTarget && target != &object) Highlight(false);
    if (!fits || !seen) return false;
    target = object;
    if (highlightTarget) Highlight(true);
    return true;
}

bool RangedAttackInfluencer::InLineOfSight(const engine::GameObject& object) const {
    los->LookAt(engine::Flat(object.Position()) + engine::kUp * los->Object().Position().y);
    los->Pulse();
    return los->Detects(object);
}

void RangedAttackInfluencer::Highlight(bool on) const {
    auto* highlight = target ? target->GetComponent<TargetHighlight>() : nullptr;
    if (highlight) on ? highlight->Activate() : highlight->Deactivate();
}

void RangedAttackInfluencer::Activate() {
    SetAimingCameraPriority(kAimingCameraPriority);
    delayedCamTransition.Dispose();
    GameStateObservables::Instance().ObserveGameUpdate().Subscribe(lookAt.Renew(Lifetime()), [this] {
        if (target) Object().Face(target->Position() - Object().Position());
    });
}

void RangedAttackInfluencer::Deactivate() {
    AnimationBasedInfluencer::Deactivate();
    Highlight(false);
    lookAt.Dispose();
    engine::Timer(kAimingCameraLingerSeconds).Subscribe(delayedCamTransition.Renew(Lifetime()), [] {
        SetAimingCameraPriority(0);
    });
}

void RangedAttackInfluencer::OnToolUsed(Resource& gainedResource, InteractableResourceBehaviour& aimedAt) {
    const engine::Quat heading = engine::LookRotation(aimedAt.Object().Position() - Object().Position());
    engine::GameObject& arrow = projectileTemplate->Instantiate(projectileSpawnPosition->Position(), heading);
    Launch(arrow.RequireComponent<agents::Projectile>(),
           {this, aimedAt, gainedResource.Key(), gainedResource.CurrentAmount()});
}

}  // namespace gathering
