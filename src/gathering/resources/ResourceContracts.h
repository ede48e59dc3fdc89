#pragma once

#include <optional>
#include <vector>

#include "gathering/Activation.h"
#include "gathering/resources/Resource.h"

namespace gathering {

using ResourceList = std::vector<engine::Handle<IResource>>;

/// A stock that pays and receives. Every operation throws for a kind that it has no entry for.
class IResourceOwner {
public:
    virtual ~IResourceOwner() = default;

    /// There is no floor: a stock may go below zero.
    virtual void Spend(const ResourceKey& key, int amount) = 0;
    virtual void AddResource(const IResource& resource) = 0;
    /// More than 0 of that kind.
    virtual bool HasResource(const IResource& resource) const = 0;
    /// At least `amount` of that kind.
    virtual bool HasResource(const IResource& resource, int amount) const = 0;
    /// The smaller of `amount` and the stock of that kind.
    virtual int ClampAmountWithResource(const IResource& resource, int amount) const = 0;
};

/// Whether a payment can be made now.
struct PaymentCheck {
    bool possible = false;
    /// The outstanding requirements that the payer cannot cover; no list when no payment is asked for.
    std::optional<ResourceList> missingResources;

    explicit operator bool() const { return possible; }
};

/// Something that is paid for in resources.
class IResourceConsumer {
public:
    virtual ~IResourceConsumer() = default;

    /// `amount` is the step that the paying influencer offers, if it offers one.
    virtual void Consume(IResourceOwner& resourceOwner, const Resource* amount) = 0;
    /// May throw a refusal instead of answering.
    virtual PaymentCheck CanConsume(const IResourceOwner& resourceOwner) = 0;
};

/// A gathering tool.
class IResourceCollector : public virtual ICanBeActivated,
                           public virtual ICanBeDeactivated,
                           public ICanBeEnabled {
public:
    /// Called once, by its character.
    virtual void Init() = 0;
    /// Starts one swing. The stream gives one packet when the next swing lands, and does not complete.
    virtual engine::Stream<Resource> Collect(int amount) = 0;
    virtual bool CanCollect(const IResource& resource) const = 0;
    /// What one swing gathers.
    virtual int InfluenceAmount() const = 0;
};

}  // namespace gathering
