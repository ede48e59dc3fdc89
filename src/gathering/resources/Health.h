#pragma once

#include "gathering/resources/ResourceBehaviours.h"

namespace engine {
class Template;
}

namespace gathering {

/// A figure's hit points, full from its wake on. What dying means is for `OnDepleted` or its owner to say.
class Health final : public InteractableResourceBehaviour {
public:
    static void Describe(engine::Schema<Health>& schema);

    /// Fighting comes before work.
    int Priority() const override { return 0; }

private:
    void Awake() override { SetAmount(InitialAmount()); }
    void OnInternalInfluenced(IInfluencer& influencer, IResource* change) override;

    engine::Asset<engine::Template> bloodEffect;
};

}  // namespace gathering
