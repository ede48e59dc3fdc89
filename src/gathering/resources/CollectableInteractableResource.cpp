/*
 * Finds resource sources on the map by kind and closeness, and keeps track of the servants
 * assigned to each. Sources join a shared roster in `Awake`, and the searches go through it. The
 * straight-line searches share `Closest` and differ only in the weight they give a source. The
 * walking search measures real paths and falls back on the straight-line ones. Servant assignments
 * feed back into the search made for a servant, where they raise a source's weight.
 */
#include "gathering/resources/CollectableInteractableResource.h"

#include <algorithm>
#include <limits>

#include "agents/servants/ServantBehaviour.h"
#include "engine/navigation/NavigationSurface.h"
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
        // A weight is at least 1, so the score cannot be below the plain distance, and a source
        // already too far is dropped without weighing it. With a best score of 16, a squared
        // distance of 20 ends here, while 9 with weight 3 scores 27 and fails below.
        if (distance >= bestScore) return;
        const int weight = weigh(source);
        const float score = distance * static_cast<float>(weight);
        // The strict comparison keeps the earlier source on a tie.
        if (weight == 0 || score >= bestScore) return;
        best = &source;
        bestScore = score;
    });
    return best;
}

bool IsWhole(const Collectable& source) {
    return source.CurrentAmount() >= source.InitialAmount();
}

// Gives 0 for a way of fewer than two points.
float Length(const std::vector<engine::Vec3>& way) {
    float length = 0;
    for (std::size_t i = 1; i < way.size(); ++i) length += glm::distance(way[i - 1], way[i]);
    return length;
}

}  // namespace

void AssignedServants::Describe(engine::Schema<AssignedServants>& schema) {
    schema.Method("Current", &AssignedServants::Current);
}

// Handles of destroyed servants turn null but stay in the list until the next `Remove`, so the
// size alone would count too many.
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

// Also sweeps out the handles of destroyed servants.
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
    schema.Method(
        "GetNearestWalkableByResource", +[](const Resource& kind, engine::Vec3 position, float reach) {
            return GetNearestWalkableByResource(kind.Key(), position, reach, false);
        });
    schema.Method(
        "GetNearestWalkableFullByResource", +[](const Resource& kind, engine::Vec3 position, float reach) {
            return GetNearestWalkableByResource(kind.Key(), position, reach, true);
        });
}

void CollectableInteractableResource::Awake() {
    assignedServants = Object().GetComponent<gathering::AssignedServants>();
    // `AssignedServants()` dereferences the handle unchecked, so a source must have the component
    // from here on.
    if (!assignedServants) assignedServants = Object().AddComponent<gathering::AssignedServants>();
    ResourcesOnMap::Join(*this, Lifetime());
    if (const auto* pieced = Object().GetComponent<PiecedCollectableResource>()) {
        // The number of pieces replaces the configured amount, so that one hit matches one piece.
        initialAmount = framework::HybridVariable(pieced->InteractablePieceCount());
    }
}

std::vector<Collectable*> CollectableInteractableResource::GetByResource(const ResourceKey& key) {
    // This is a copy of the roster's list, so erasing from it takes no source off the map.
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
        // Weight 0 rules out a source that is not whole; the whole ones compete by distance alone.
        return source.CurrentAmount() >= source.InitialAmount() ? 1 : 0;
    });
}

Collectable* CollectableInteractableResource::GetNearestWalkableByResource(const ResourceKey& key,
                                                                           engine::Vec3 position, float reach,
                                                                           bool full) {
    const auto straight = [&] {
        return full ? GetClosestFullByResource(key, position) : GetClosestByResource(key, position);
    };
    const engine::NavigationSurface* surface = engine::NavigationSurface::Find();
    // Without a surface, or with a start that has no point on it, no walk can be measured.
    if (!surface || !surface->NearestPoint(position)) return straight();
    // A walk is never shorter than the straight line less the reach, so the candidates go nearest first and
    // the search stops at the first one that lies that much farther off than the best walk so far.
    std::vector<std::pair<float, Collectable*>> candidates;
    ResourcesOnMap::ForEach([&](Collectable& source) {
        if (source.CurrentAmount() <= 0 || !source.SameWithResource(key) || (full && !IsWhole(source)))
            return;
        candidates.emplace_back(
            glm::distance(engine::Flat(position), engine::Flat(source.Object().Position())), &source);
    });
    // The early stop below relies on this order. Being stable, the sort leaves sources at equal
    // distance in roster order.
    std::ranges::stable_sort(candidates, {}, &std::pair<float, Collectable*>::first);

    Collectable* best = nullptr;
    float bestWalk = std::numeric_limits<float>::infinity();
    for (const auto& [distance, source] : candidates) {
        // With a reach of 2 and a best walk of 10, a source 12 away needs a walk of at least 10
        // and cannot win, nor can those after it.
        if (distance - reach >= bestWalk) break;
        const engine::Vec3 place = engine::Flat(source->Object().Position());
        // Across water or a closed barrier, the nearest point on this side is farther than an arm and a tool.
        const std::optional<engine::Vec3> stand = surface->NearestReachablePoint(position, place);
        // The reach is measured from where one would stand to the source, so a source across a
        // barrier is skipped even when it is near in a straight line.
        if (!stand || glm::distance(engine::Flat(*stand), place) > reach) continue;
        const std::vector<engine::Vec3> way = surface->FindPath(position, *stand);
        // A way too long for one search ends on the road: the rest counts as straight.
        const float walk = Length(way) + (way.empty() ? 0 : glm::distance(way.back(), engine::Flat(*stand)));
        // On equal walks the source nearer in a straight line stays, as it came first.
        if (walk < bestWalk) {
            best = source;
            bestWalk = walk;
        }
    }
    // The fallback may itself be null, when no source of the kind qualifies.
    return best ? best : straight();
}

Collectable* CollectableInteractableResource::GetClosestByResource(const ResourceKey& key,
                                                                   engine::Vec3 position,
                                                                   const agents::ServantBehaviour& servant,
                                                                   int level) {
    return Closest(key, position, [&](const Collectable& source) {
        // A source that needs a better tool is ruled out, however close it is.
        if (source.RequiredToolLevel() > level) return 0;
        // A servant shuns the sources of others, but keeps its own until that is crowded.
        const gathering::AssignedServants& assigned = source.AssignedServants();
        const int count = assigned.Current();
        // A source of others weighs 1 when empty of servants, 3 with one and 6 with two. The
        // servant's own weighs 1 with up to four, itself included, then 2 with five. The weight
        // multiplies the squared distance, so 3 makes a source count as about 1.7 times as far.
        // The lower bound of 1 matters: two servants on its own source would give -1, and 0 would
        // rule it out.
        return std::max(assigned.Contains(servant) ? count - 3 : count * 3, 1);
    });
}

}  // namespace gathering
