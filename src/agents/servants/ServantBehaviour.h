#pragma once

#include <optional>
#include <vector>

#include "agents/behaviours/BaseBehaviour.h"
#include "gathering/resources/CollectableInteractableResource.h"

namespace buildings {
class Storage;
}

namespace gathering {
class Tool;
}

namespace agents {

/// The load that a servant carries. Data may leave its kind out: it is then the servant's.
class AICollectedResource final : public gathering::LimitedResourceBehaviour {
public:
    static void Describe(engine::Schema<AICollectedResource>& schema);

private:
    void Prepare() override;
};

/// Finds, and remembers, the storage for one kind.
class ServantStorage {
public:
    explicit ServantStorage(engine::Asset<gathering::Resource> resource) : resource(resource) {}

    /// Null while there is none; the next call then searches again.
    buildings::Storage* Get();

private:
    engine::Asset<gathering::Resource> resource;
    engine::Handle<buildings::Storage> storage;
};

/// Walks a servant to sources until its load is full, and then to its storage. The swinging and the unloading
/// are its graph's, which also begins the next round with `StartBehaviour`.
class ServantBehaviour final : public targeted::BaseBehaviour<gathering::CollectableInteractableResource> {
public:
    static void Describe(engine::Schema<ServantBehaviour>& schema);

    /// Every servant that has woken and still exists, in waking order.
    static std::vector<ServantBehaviour*> All();
    static int Count();
    static int CountOfResource(const gathering::IResource& resource);

    const gathering::Resource& TargetResource() const { return *targetResource; }
    const gathering::ResourceKey& TargetResourceType() const { return targetResource->Key(); }

    /// Without a storage there is nothing in it and no room either: both hold.
    bool StorageEmpty();
    bool StorageFull();

    /// Begins a round, in place of the one under way.
    void StartBehaviour() override;

private:
    friend class AICollectedResource;
    using Source = gathering::CollectableInteractableResource;

    void Awake() override;
    Source* CheckTarget() override;
    engine::Vec3 TargetPosition() const override { return randomTarget; }

    engine::Stream<> GoForCollecting();
    void JoinTarget(const engine::Handle<Source>& source);
    engine::Stream<> WalkToTarget();
    engine::Stream<> GoForStoring();

    engine::Asset<gathering::Resource> targetResource;
    float targetRandomizationAmount = 1.5f;  ///< Metres around a source within which it picks its spot.

    engine::Handle<Source> prevTarget;
    engine::Vec3 randomTarget;
    std::optional<ServantStorage> servantStorage;
    engine::Handle<gathering::Tool> tool;
    engine::Subscription round;
};

}  // namespace agents
