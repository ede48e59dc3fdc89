#pragma once

#include <optional>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/scene/Template.h"
#include "framework/blackboards/HybridVariable.h"
#include "framework/components/TagFilter.h"
#include "framework/state/Singletons.h"
#include "gathering/resources/Resource.h"

namespace gathering {

/// A piece of a pour, on its way to the player's stock.
class PouredResource : public engine::Component {
public:
    static void Describe(engine::Schema<PouredResource>& schema);

    /// Its kind and amount. Throws for an item that no pour has filled.
    gathering::Resource& Resource();
    void SetResource(const IResource& packet) { resource.emplace(packet.Key(), packet.CurrentAmount()); }
    /// The kind of the hit that caused the pour, whose icon flies to the panel; by default its own.
    const gathering::Resource& OriginalResource() { return original ? *original : Resource(); }
    void SetOriginalResource(const ResourceKey& key) { original.emplace(key); }

    /// From now on a touch picks it up.
    void ActivateTriggerBased();
    /// Gains it, at most once, and destroys its object.
    void Activate();

protected:
    virtual void Gain();

private:
    framework::TagFilter tagFilter;

    std::optional<gathering::Resource> resource;
    std::optional<gathering::Resource> original;
    bool gained = false;
};

/// Heals by one food's worth instead of adding to the stock.
class PouredHealth final : public PouredResource {
    void Gain() override;
};

/// An item's jump to a random point around where it started.
class PourTween final : public engine::Component {
public:
    static void Describe(engine::Schema<PourTween>& schema);

    /// Subscribing starts the jump, as soon as the component has started; one unit at its end.
    engine::Stream<> ObservePourTweenComplete() const;

private:
    void Start() override;

    framework::HybridVariable<float> JumpPower;  ///< Metres.
    framework::HybridVariable<float> Radius;
    framework::HybridVariable<float> Duration;
    framework::HybridVariable<engine::AnimationCurve> tweenCurve;

    std::optional<engine::Stream<>> tweenComplete;
};

class ResourceFactory final : public framework::Singleton<ResourceFactory> {
public:
    struct InstantiateSettings {
        const engine::Template& Template;
        const gathering::Resource& Resource;  ///< What each item holds.
        int Count = 0;
        engine::Vec3 Position;
        bool RandomYRotation = false;
    };

    std::vector<PouredResource*> Instantiate(const InstantiateSettings& settings) const;
};

}  // namespace gathering
