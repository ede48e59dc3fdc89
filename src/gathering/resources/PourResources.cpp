/*
 * Splits an amount over spawned items and can send each one sliding after its jump. The
 * AutoPourResources::Do that takes plain amounts packs them into hit data for the InfluenceData
 * overload, which picks the kind and total and calls the base Do. That one sizes the shares, has
 * ResourceFactory spawn the items and may roll for a golden tool. Launch then ties each item's
 * slide to the end of its jump.
 */
#include "gathering/resources/PourResources.h"

#include <cmath>
#include <optional>

#include "gathering/characters/CollectableTool.h"
#include "gathering/influence/ResourceInfluencer.h"
#include "gathering/resources/PouredResource.h"

namespace gathering {

void PourResources::Describe(engine::Schema<PourResources>& schema) {
    schema.Field("updatePourCountWithInfluenceAmount", &PourResources::updatePourCountWithInfluenceAmount);
    schema.Field("maxAmountPerPouredResource", &PourResources::maxAmountPerPouredResource);
    schema.Field("spawnCount", &PourResources::spawnCount);
    schema.Required("itemTemplate", &PourResources::itemTemplate);
    schema.Field("instantiationTransform", &PourResources::instantiationTransform);
    schema.Field("randomYRotation", &PourResources::randomYRotation);
    schema.Field("canSpawnGoldenItem", &PourResources::canSpawnGoldenItem);
    schema.Method("Do", &PourResources::DoKind);
}

int PourResources::ItemCount(int totalAmount) const {
    if (!updatePourCountWithInfluenceAmount) return spawnCount.Value();
    // Rounding up gives a begun share its own item: at 5 per item, 11 makes ceil(2.2) = 3 items,
    // and 0 makes none. The cast keeps the fraction that integer division would drop, and the
    // lower bound of 1 prevents a division by zero.
    return engine::Truncate(
        std::ceil(static_cast<double>(totalAmount) / std::max(maxAmountPerPouredResource, 1)));
}

std::vector<PouredResource*> PourResources::Do(const IInfluencer& influencer, const ResourceKey& resourceKey,
                                               int totalAmount) const {
    const engine::Vec3 position = (instantiationTransform ? *instantiationTransform : Object()).Position();
    std::vector<PouredResource*> items;
    // Both the count and the amount may come from a server. The shares still add up to the whole.
    constexpr int kMostItems = 100;
    // A count of zero or less skips the block, which also keeps it out of the divisions below. For
    // a total of 250 and a count of 120, the cap leaves 100 items: each gets 2, and the first gets
    // 2 + 50 = 52.
    if (const int count = std::min(ItemCount(totalAmount), kMostItems); count > 0) {
        const int remainder = totalAmount % count;
        const Resource share(resourceKey, totalAmount / count);
        items =
            ResourceFactory::Instance().Instantiate({*itemTemplate, share, count, position, randomYRotation});
        // Each item holds its own copy of the share, so raising the first leaves the others as
        // they are. The count is at least 1 here, so there is a first item.
        items.front()->Resource().SetAmount(share.CurrentAmount() + remainder);
    }
    // The roll does not depend on the items: it also happens when the count was zero. Only AI
    // influencers are left out.
    if (canSpawnGoldenItem && !dynamic_cast<const AIResourceInfluencer*>(&influencer)) {
        CollectableGoldenToolSpawner::Instance().RollDiceAndSpawn(position);
    }
    return items;
}

std::vector<PouredResource*> PourResources::DoKind(const IInfluencer& influencer, const Resource& kind,
                                                   int totalAmount) const {
    return Do(influencer, kind.Key(), totalAmount);
}

void AutoPourResources::Describe(engine::Schema<AutoPourResources>& schema) {
    using ForHit = void (AutoPourResources::*)(const InfluenceData&) const;
    using ForAmount =
        void (AutoPourResources::*)(IInfluencer&, const Resource*, int, const Resource&, int) const;
    schema.Base<PourResources>();
    schema.Field("useInfluencedResource", &AutoPourResources::useInfluencedResource);
    schema.Field("resource", &AutoPourResources::resource);
    schema.Field("useInfluencedAmount", &AutoPourResources::useInfluencedAmount);
    schema.Field("amount", &AutoPourResources::amount);
    schema.Field("slide", &AutoPourResources::slide);
    schema.Field("useCustomSlide", &AutoPourResources::useCustomSlide);
    schema.Field("slideType", &AutoPourResources::slideType);
    // `Do` is overloaded, so the casts pick which version each schema name stands for.
    schema.Method("Do", static_cast<ForHit>(&AutoPourResources::Do));
    schema.Method("DoAmount", static_cast<ForAmount>(&AutoPourResources::Do));
}

void AutoPourResources::Do(const InfluenceData& data) const {
    if (!data.Influencer || !data.Influencer->PoursResource()) return;
    const int total = useInfluencedAmount ? data.Change->CurrentAmount() : amount.Value();
    const ResourceKey& kind = useInfluencedResource ? data.Change->Key() : resource->Key();
    // The influencer is only known by its interface. Its object, towards which items may slide,
    // can be reached only if it is a component too; otherwise the collector is null.
    const auto* hitter = dynamic_cast<const engine::Component*>(data.Influencer.Get());
    // Three arguments select the base overload, which the class's using-declaration keeps visible
    // beside its own two.
    for (PouredResource* item : Do(*data.Influencer, kind, total)) {
        // The item may hold the configured kind instead of the hit's, so the hit's kind is noted
        // separately.
        if (data.Change) item->SetOriginalResource(data.Change->Key());
        if (slide) Launch(*item, hitter ? &hitter->Object() : nullptr);
    }
}

void AutoPourResources::Do(IInfluencer& influencer, const Resource* sourceResource, int sourceAmount,
                           const Resource& changedResource, int pouredAmount) const {
    // These locals end with this call. That is enough, because items copy the key and the later
    // slide captures neither of them.
    Resource change(changedResource.Key(), pouredAmount);
    std::optional<Resource> source;
    if (sourceResource) source.emplace(sourceResource->Key(), sourceAmount);
    Do({influencer, change, source ? &*source : nullptr});
}

void AutoPourResources::Launch(PouredResource& item, engine::Handle<engine::GameObject> collector) const {
    // Chosen once: an item that was not armed for touches must not end up sliding to the character.
    const SlideType way = useCustomSlide ? slideType : Slide::ConfiguredType();
    // The item is captured by reference, which holds because the subscription ends with the item's
    // own lifetime.
    item.Object().RequireComponent<PourTween>().ObservePourTweenComplete().Subscribe(
        item.Lifetime(), [way, &item, collector] { Slide::Create(way, item.Object(), collector.Get()); });
    // Touches are armed at once, not on landing, so an item can be picked up while it is still in
    // the air.
    if (way == SlideType::SlideToCharacter) item.ActivateTriggerBased();
}

}  // namespace gathering
