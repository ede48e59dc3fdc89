#include "gathering/influence/ResourceInfluencer.h"

#include <algorithm>

#include "agents/servants/ServantBehaviour.h"
#include "engine/animation/Tween.h"
#include "engine/physics/Sensor.h"
#include "gathering/influence/Refusals.h"
#include "gathering/resources/CollectableInteractableResource.h"

namespace gathering {

namespace {

constexpr float kTurnSeconds = 0.2f;

}  // namespace

void ResourceInfluencer::ResourceFilter::Describe(engine::Schema<ResourceFilter>& schema) {
    schema.Field("Enabled", &ResourceFilter::Enabled);
    schema.Field("ReturnIfNotEnabled", &ResourceFilter::ReturnIfNotEnabled);
    schema.Field("Resources", &ResourceFilter::Resources);
}

bool ResourceInfluencer::ResourceFilter::Includes(const ResourceKey& resourceKey) const {
    if (!Enabled) return ReturnIfNotEnabled;
    return std::ranges::any_of(Resources, [&](const auto& kind) { return kind->Key() == resourceKey; });
}

void ResourceInfluencer::Describe(engine::Schema<ResourceInfluencer>& schema) {
    schema.Base<AnimationBasedInfluencer>();
    schema.Field("includedResources", &ResourceInfluencer::includedResources);
    schema.Field("excludedResources", &ResourceInfluencer::excludedResources);
}

bool ResourceInfluencer::CanInfluence(IInteractable* interactable) {
    const auto* source = dynamic_cast<const CollectableInteractableResource*>(interactable);
    return source && AnimationBasedInfluencer::CanInfluence(interactable) &&
           includedResources.Includes(source->Key()) && !excludedResources.Includes(source->Key());
}

void ResourceInfluencer::OnToolUsed(Resource& gainedResource, InteractableResourceBehaviour& target) {
    target.OnInfluenced(*this, &gainedResource);
}

void AIResourceInfluencer::Start() {
    collectedResource = Object().RequireComponent<agents::AICollectedResource>();
}

void AIResourceInfluencer::OnToolUsed(Resource& gainedResource, InteractableResourceBehaviour& target) {
    collectedResource->Increase(gainedResource.CurrentAmount());
    ResourceInfluencer::OnToolUsed(gainedResource, target);
}

void MultipleResourceInfluencer::Describe(engine::Schema<MultipleResourceInfluencer>& schema) {
    schema.Base<ResourceInfluencer>();
    schema.Required("interactableSensor", &MultipleResourceInfluencer::interactableSensor);
}

void MultipleResourceInfluencer::OnToolUsed(Resource& gainedResource, InteractableResourceBehaviour&) {
    interactableSensor->Pulse();
    const std::vector<engine::GameObject*> detected = interactableSensor->Detected();
    if (detected.size() == 1) TurnTowards(*detected.front());
    for (const engine::GameObject* object : detected) {
        auto* candidate = object->GetComponentInParents<IInteractable>();
        if (Accepts(candidate)) candidate->OnInfluenced(*this, &gainedResource);
    }
}

void MultipleResourceInfluencer::TurnTowards(const engine::GameObject& object) {
    const engine::Quat facing = engine::LookRotation(engine::Flat(object.Position() - Object().Position()));
    engine::TweenRotate(Object(), facing, {kTurnSeconds}).Subscribe(turning.Renew(Lifetime()), [] {});
}

bool MultipleResourceInfluencer::Accepts(IInteractable* candidate) {
    try {
        return candidate && candidate->InteractionEnabled() && ResourceInfluencer::CanInfluence(candidate);
    } catch (const CanNotInfluenceException&) {
        // A neighbour that needs another tool must not spoil the swing.
        return false;
    }
}

}  // namespace gathering
