#include "gathering/resources/CollectableInteractableResource.h"

#include <algorithm>
#include <limits>

#include "agents/servants/ServantBehaviour.h"
#include "engine/reactive/Roster.h"
#include "engine/scene/GameObject.h"
#include "gathering/resources/Pieces.h"

namespace gathering {

namespace {

using Collectable = CollectableInteractableResource;
using ResourcesOnMap = engine::Roster<Collectable>;

/// The source with the least squared distance times weight. `weigh` gives at least 1, or 0 to rule one out.
template <class Weigh>
Collectable* Closest(const ResourceKey& key, engine::Vec3 position, Weigh weigh) {
    Collectable* best = nullptr;
    float bestScore = std::numeric_limits<float>::infinity();
    ResourcesOnMap::ForEach([&](Collectable& source) {
        if (source.CurrentAmount() <= 0 || !source.SameWithResource(key)) return;
        const float distance = engine::DistanceSquared(position, source.Object().Position());
        if (distance >= bestScore) return;
        const int weight = weigh(source);
        const float score = distance * static_cast<float>(weight);
        if (weight == 0 || score >= bestScore) return;
        best = &source;
        bestScore = score;
    });
    return best;
}

}  // namespace

void AssignedServants::Describe(engine::Schema<AssignedServants>& schema) {
    schema.Method("Current", &AssignedServants::Current);
}

int AssignedServants::Current() const {
    return static_cast<int>(
        std::ranges::count_if(servants, [](const auto& servant) { return servant != nullptr; }));
}

bool AssignedServants::Contains(const agents::ServantBehaviour& servant) const {
    return std::ranges::any_of(servants, [&](const auto& assigned) { return assigned == &servant; });
}

void AssignedServants::Add(const agents::ServantBehaviour& servant) {
    if (!Contains(servant)) servants.emplace_back(servant);
}

void AssignedServants::Remove(const agents::ServantBehaviour& servant) {
    std::erase_if(servants, [&](const auto& assigned) { return !assigned || assigned == &servant; });
}

void CollectableInteractableResource::Describe(engine::Schema<Collectable>& schema) {
    schema.Base<InteractableResourceBehaviour>();
    schema.Method(
        "GetClosestByResource", +[](const Resource& kind, engine::Vec3 position) {
            return GetClosestByResource(kind.Key(), position);
        });
    schema.Method(
        "GetClosestFullByResource", +[](const Resource& kind, engine::Vec3 position) {
            return GetClosestFullByResource(kind.Key(), position);
        });
}

void CollectableInteractableResource::Awake() {
    assignedServants = Object().GetComponent<gathering::AssignedServants>();
    if (!assignedServants) assignedServants = Object().AddComponent<gathering::AssignedServants>();
    ResourcesOnMap::Join(*this, Lifetime());
    if (const auto* pieced = Object().GetComponent<PiecedCollectableResource>()) {
        initialAmount = framework::HybridVariable(pieced->InteractablePieceCount());
    }
}

std::vector<Collectable*> CollectableInteractableResource::GetByResource(const ResourceKey& key) {
    std::vector<Collectable*> sources = ResourcesOnMap::Members();
    std::erase_if(sources, [&](const Collectable* source) { return !source->SameWithResource(key); });
    return sources;
}

Collectable* CollectableInteractableResource::GetClosestByResource(const ResourceKey& key,
                                                                   engine::Vec3 position) {
    return Closest(key, position, [](const Collectable&) { return 1; });
}

Collectable* CollectableInteractableResource::GetClosestFullByResource(const ResourceKey& key,
                                                                       engine::Vec3 position) {
    return Closest(key, position, [](const Collectable& source) {
        return source.CurrentAmount() >= source.InitialAmount() ? 1 : 0;
    });
}

Collectable* CollectableInteractableResource::GetClosestByResource(const ResourceKey& key,
                                                                   engine::Vec3 position,
                                                                   const agents::ServantBehaviour& servant,
                                                                   int level) {
    return Closest(key, position, [&](const Collectable& source) {
        if (source.RequiredToolLevel() > level) return 0;
        // A servant shuns the sources of others, but keeps its own until that is crowded.
        const gathering::AssignedServants& assigned = source.AssignedServants();
        const int count = assigned.Current();
        return std::max(assigned.Contains(servant) ? count - 3 : count * 3, 1);
    });
}

}  // namespace gathering
