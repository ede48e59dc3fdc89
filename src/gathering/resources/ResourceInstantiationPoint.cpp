/*
 * Puts a source on a random free point of its kind and keeps the point taken until that source
 * runs empty. Points join a shared roster on waking; WarpToRandom filters it and lets the chosen
 * point move, refill and register the source.
 */
#include "gathering/resources/ResourceInstantiationPoint.h"

#include "engine/core/Random.h"
#include "engine/reactive/Roster.h"
#include "engine/scene/GameObject.h"
#include "gathering/resources/CollectableInteractableResource.h"

namespace gathering {

using Points = engine::Roster<ResourceInstantiationPoint>;

void ResourceInstantiationPoint::Describe(engine::Schema<ResourceInstantiationPoint>& schema) {
    schema.Required("resource", &ResourceInstantiationPoint::resource);
    schema.Field("rotateRandom", &ResourceInstantiationPoint::rotateRandom);
}

void ResourceInstantiationPoint::Awake() {
    Points::Join(*this, Lifetime());
}

void ResourceInstantiationPoint::WarpToRandom(CollectableInteractableResource& interactableResource) {
    // The filtering works on a local vector, so the roster keeps its members.
    std::vector<ResourceInstantiationPoint*> free = Points::Members();
    std::erase_if(free, [&](const ResourceInstantiationPoint* point) {
        return point->Occupied() || !interactableResource.SameWithResource(*point->resource);
    });
    // Must precede the draw, because an empty list has no valid index. With three free points the
    // index is 0, 1 or 2.
    if (free.empty()) throw engine::Error("no free point for {}", interactableResource.Key().ToString());
    const int chosen = engine::Random::Shared().Below(static_cast<int>(free.size()));
    free[static_cast<std::size_t>(chosen)]->WarpResource(interactableResource);
}

void ResourceInstantiationPoint::WarpResource(CollectableInteractableResource& interactableResource) {
    engine::GameObject& source = interactableResource.Object();
    source.SetPosition(Object().Position());
    source.SetRotation(rotateRandom ? engine::Yaw(static_cast<float>(engine::Random::Shared().Below(180)))
                                    : Object().Rotation());
    // The refill must come before the subscription: the stream gives the current amount at once,
    // so a source still at 0 would use up First() now and its later depletion would not free the
    // point.
    interactableResource.Replenish();
    ObserveDepletion(interactableResource).First().Subscribe(Lifetime(), [this] { occupant = nullptr; });
    occupant = interactableResource;
}

}  // namespace gathering
