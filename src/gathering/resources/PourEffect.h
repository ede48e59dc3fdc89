#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "gathering/resources/Resource.h"

namespace engine {
class ParticleSystem;
}

namespace gathering {

/// The burst that shows one kind flowing into a building. One enabled effect serves all sites.
class PourEffect final : public engine::Component {
public:
    static void Describe(engine::Schema<PourEffect>& schema);

    /// These do nothing for a kind without an effect.
    static void Play(const IResource& resource, engine::Vec3 position, float height, int amount);
    static void Stop(const IResource& resource);

private:
    static PourEffect* Find(const IResource& resource);
    void OnEnable() override;

    engine::Asset<Resource> resource;
    engine::Handle<engine::ParticleSystem> particleSystem;  ///< On a child.
    float yOffset = 0;
    int maxEmitAmount = 10;
};

}  // namespace gathering
