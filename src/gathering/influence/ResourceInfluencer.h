#pragma once

#include <vector>

#include "gathering/influence/AnimationBasedInfluencer.h"

namespace engine {
class Sensor;
}

namespace gathering {

class LimitedResourceBehaviour;

/// Gathers from trees, rocks, bushes and the like.
class ResourceInfluencer : public AnimationBasedInfluencer {
public:
    struct ResourceFilter {
        static void Describe(engine::Schema<ResourceFilter>& schema);

        bool Includes(const ResourceKey& resourceKey) const;

        bool Enabled = false;
        bool ReturnIfNotEnabled = false;
        std::vector<engine::Asset<Resource>> Resources;
    };

    static void Describe(engine::Schema<ResourceInfluencer>& schema);

    bool CanInfluence(IInteractable* interactable) override;

protected:
    void OnToolUsed(Resource& gainedResource, InteractableResourceBehaviour& target) override;

private:
    ResourceFilter includedResources{false, true, {}};
    ResourceFilter excludedResources;
};

/// A servant's gathering: its load grows, and nothing pours.
class AIResourceInfluencer final : public ResourceInfluencer {
public:
    bool PoursResource() const override { return false; }

private:
    void Start() override;
    void OnToolUsed(Resource& gainedResource, InteractableResourceBehaviour& target) override;

    engine::Handle<LimitedResourceBehaviour> collectedResource;
};

/// One swing hits every source that its sensor detects, and no other.
class MultipleResourceInfluencer final : public ResourceInfluencer {
public:
    static void Describe(engine::Schema<MultipleResourceInfluencer>& schema);

private:
    void OnToolUsed(Resource& gainedResource, InteractableResourceBehaviour& target) override;
    void TurnTowards(const engine::GameObject& object);
    bool Accepts(IInteractable* candidate);

    engine::Handle<engine::Sensor> interactableSensor;
    engine::Subscription turning;
};

}  // namespace gathering
