#pragma once

#include <vector>

#include "gathering/resources/ResourceBehaviours.h"

namespace agents {
class ServantBehaviour;
}

namespace gathering {

/// The servants that work on one source. They add and remove themselves; a destroyed one no longer counts.
class AssignedServants final : public engine::Component {
public:
    static void Describe(engine::Schema<AssignedServants>& schema);

    int Current() const;
    bool Contains(const agents::ServantBehaviour& servant) const;
    void Add(const agents::ServantBehaviour& servant);
    void Remove(const agents::ServantBehaviour& servant);

private:
    std::vector<engine::Handle<const agents::ServantBehaviour>> servants;
};

/// A tree, a rock, a bush: it loses one unit to each hit, whatever the hit gains. With pieces on its object
/// it holds one unit for each piece. Of equally good sources, the searches give the one that woke first.
class CollectableInteractableResource final : public InteractableResourceBehaviour {
public:
    static void Describe(engine::Schema<CollectableInteractableResource>& schema);

    /// Empty ones too.
    static std::vector<CollectableInteractableResource*> GetByResource(const ResourceKey& key);
    /// The nearest that is not empty, or null.
    static CollectableInteractableResource* GetClosestByResource(const ResourceKey& key,
                                                                 engine::Vec3 position);
    /// The nearest that is whole again, or null: what a newcomer is best sent to.
    static CollectableInteractableResource* GetClosestFullByResource(const ResourceKey& key,
                                                                     engine::Vec3 position);
    /// The one with the shortest walk from `position` among those with anything left (`full`: whole again)
    /// that one can come within `reach` metres of on foot. While there is none, or no walkable surface, the
    /// nearest in a straight line, which at least shows where more lies.
    static CollectableInteractableResource* GetNearestWalkableByResource(const ResourceKey& key,
                                                                         engine::Vec3 position, float reach,
                                                                         bool full);
    /// The best one that a tool of `level` can work, or null. Other servants make a source count as farther.
    static CollectableInteractableResource* GetClosestByResource(const ResourceKey& key,
                                                                 engine::Vec3 position,
                                                                 const agents::ServantBehaviour& servant,
                                                                 int level);

    gathering::AssignedServants& AssignedServants() const { return *assignedServants; }
    void Reduce(int) override { InteractableResourceBehaviour::Reduce(1); }

private:
    void Awake() override;
    void OnInternalInfluenced(IInfluencer&, IResource*) override {}

    engine::Handle<gathering::AssignedServants> assignedServants;
};

}  // namespace gathering
