#pragma once

#include <deque>
#include <string>
#include <vector>

#include "framework/state/Singletons.h"
#include "gathering/resources/ResourceContracts.h"

namespace gathering {

/// The player's stock: one amount for each kind that data lists, without cap or floor. It lives and dies with
/// its scene.
class Player final : public framework::GenericSingleton<Player>, public IResourceOwner {
public:
    static void Describe(engine::Schema<Player>& schema);

    void Spend(const ResourceKey& key, int amount) override;
    void AddResource(const IResource& resource) override;
    void AddResource(const Resource& kind, int amount);
    bool HasResource(const IResource& resource) const override { return GetAmount(resource) > 0; }
    bool HasResource(const IResource& resource, int amount) const override;
    int ClampAmountWithResource(const IResource& resource, int amount) const override;
    int GetAmount(const IResource& resource) const { return Entry(resource.Key()).CurrentAmount(); }

    /// The entries, in the order of the data.
    ResourceList OwnedResources() const;
    /// Every entry at once, then each entry that changes.
    engine::Stream<engine::Handle<IResource>> ObserveResourceChange() const;

    void SaveResources(const std::string& key) const;
    /// Adds the saved amounts to the present ones, unless the player has just died. A saved kind that the
    /// stock lacks is reported and passed over.
    void LoadResources(const std::string& key);

private:
    void Awake() override {}
    std::deque<Resource>& Resources() const;
    Resource* FindEntry(const ResourceKey& key) const;
    Resource& Entry(const ResourceKey& key) const;

    std::vector<engine::Asset<Resource>> playerResources;
    mutable std::deque<Resource> resources;  ///< Built on first use.
};

}  // namespace gathering
