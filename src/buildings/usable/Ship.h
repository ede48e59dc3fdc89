#pragma once

#include <string>

#include "buildings/usable/BaseInteractableBuilding.h"

namespace engine {
class GraphOwner;
}

namespace buildings {

/// Boarding it sends an event to a graph, which carries the player on.
class Ship final : public BaseInteractableBuilding {
public:
    static void Describe(engine::Schema<Ship>& schema);

private:
    void OnInternalInfluenced(gathering::IInfluencer& influencer, gathering::IResource* change) override;

    engine::Handle<engine::GraphOwner> flowScriptController;
    std::string eventName;
};

}  // namespace buildings
