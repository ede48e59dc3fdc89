#pragma once

#include "engine/scene/Component.h"
#include "gathering/resources/Resource.h"

namespace gathering {

class CollectableInteractableResource;

/// A place for one source of a kind. It is taken until that source first runs empty.
class ResourceInstantiationPoint final : public engine::Component {
public:
    static void Describe(engine::Schema<ResourceInstantiationPoint>& schema);

    /// Puts the source, full, on a free point of its kind. Throws, and changes nothing, when there is none.
    static void WarpToRandom(CollectableInteractableResource& interactableResource);

    bool Occupied() const { return occupant != nullptr; }

private:
    void Awake() override;
    void WarpResource(CollectableInteractableResource& interactableResource);

    engine::Asset<Resource> resource;
    bool rotateRandom = false;
    engine::Handle<engine::Component> occupant;
};

}  // namespace gathering
