#pragma once

#include <compare>
#include <string>

#include "engine/core/Error.h"
#include "engine/data/Asset.h"
#include "engine/reactive/Subject.h"

namespace engine {
template <class T>
class Schema;
}

namespace gathering {

/// The identity of a resource kind. Case matters.
class ResourceKey {
public:
    ResourceKey() = default;
    explicit ResourceKey(std::string key) : key(std::move(key)) {}

    const std::string& ToString() const { return key; }
    auto operator<=>(const ResourceKey&) const = default;

private:
    std::string key;
};

/// An amount of one kind.
class IResource {
public:
    static void Describe(engine::Schema<IResource>& schema);
    virtual ~IResource() = default;

    /// Stores any value, unchecked; bounds are the holder's business.
    virtual void SetAmount(int amount) = 0;
    virtual int CurrentAmount() const = 0;
    /// The current amount at once, then every change.
    virtual engine::Stream<int> ObserveAmount() const = 0;
    virtual const ResourceKey& Key() const = 0;
};

/// One type in four roles: the template of a kind (the asset "resources/Wood", whose key is its name), an
/// entry of a stock, what a component holds, and the packet in which an amount moves. A packet is usually a
/// local variable of its maker; a receiver reads it during the call and copies what it keeps.
class Resource final : public engine::DataAsset, public IResource {
public:
    static void Describe(engine::Schema<Resource>& schema);

    Resource() = default;
    explicit Resource(ResourceKey key, int amount = 0) : key(std::move(key)), amount(amount) {}

    static Resource Create(ResourceKey key) { return Resource(std::move(key)); }
    static Resource Create(std::string key) { return Create(ResourceKey(std::move(key))); }
    /// Whether the game has a kind of that key: an asset "resources/<key>".
    static bool IsKind(std::string_view key);

    void SetAmount(int newAmount) override { amount.Set(newAmount); }
    int CurrentAmount() const override { return amount.Get(); }
    engine::Stream<int> ObserveAmount() const override { return amount.Observe(); }
    const ResourceKey& Key() const override { return key; }

    /// Two of one kind are equal, whatever they hold.
    bool operator==(const Resource& other) const { return key == other.key; }
    std::string ToString() const;

private:
    void OnLoaded() override { key = ResourceKey(Name()); }

    ResourceKey key;
    engine::Property<int> amount;
};

/// A stock was given a kind that it has no entry for.
class ResourceNotFound final : public engine::Error {
public:
    explicit ResourceNotFound(const IResource& resource);
};

}  // namespace gathering
