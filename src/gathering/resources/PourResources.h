#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "framework/blackboards/HybridVariable.h"
#include "gathering/influence/Influence.h"
#include "gathering/resources/Slide.h"

namespace gathering {

/// Turns an amount into a few items.
class PourResources : public engine::Component {
public:
    static void Describe(engine::Schema<PourResources>& schema);

    /// The items share the total evenly, and the first also takes the remainder: 7 gives 3, 2, 2.
    std::vector<PouredResource*> Do(const IInfluencer& influencer, const ResourceKey& resourceKey,
                                    int totalAmount) const;

private:
    int ItemCount(int totalAmount) const;
    std::vector<PouredResource*> DoKind(const IInfluencer& influencer, const Resource& kind,
                                        int totalAmount) const;

    /// One item for each `maxAmountPerPouredResource` begun, instead of `spawnCount`.
    bool updatePourCountWithInfluenceAmount = false;
    int maxAmountPerPouredResource = 5;
    framework::HybridVariable<int> spawnCount{3};
    engine::Asset<engine::Template> itemTemplate;
    engine::Handle<engine::GameObject> instantiationTransform;  ///< Unset: the own object.
    bool randomYRotation = false;
    bool canSpawnGoldenItem = true;
};

/// Pours for each hit that it is told of, and sends the items on their way.
class AutoPourResources final : public PourResources {
public:
    static void Describe(engine::Schema<AutoPourResources>& schema);

    using PourResources::Do;
    void Do(const InfluenceData& data) const;
    /// For an amount given directly.
    void Do(IInfluencer& influencer, const Resource* sourceResource, int sourceAmount,
            const Resource& changedResource, int pouredAmount) const;

private:
    void Launch(PouredResource& item, engine::Handle<engine::GameObject> collector) const;

    bool useInfluencedResource = false;  ///< The hit's kind instead of `resource`.
    engine::Asset<Resource> resource;
    bool useInfluencedAmount = false;  ///< The hit's amount instead of `amount`.
    framework::HybridVariable<int> amount;
    bool slide = false;           ///< Otherwise the items stay where they appear.
    bool useCustomSlide = false;  ///< `slideType` instead of the configured one.
    SlideType slideType = SlideType::SlideToCharacter;
};

}  // namespace gathering
