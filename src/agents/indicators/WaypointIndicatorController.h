#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "gathering/resources/Resource.h"

namespace engine {
class Template;
}

namespace interface {
class ResourceIconsRepository;
}

namespace agents {

/// Keeps a waypoint marker on the source of each listed kind with the shortest walk. It shows while the
/// player owns a tool for that kind and some source of it is not empty.
class WaypointIndicatorController final : public engine::Component {
public:
    static void Describe(engine::Schema<WaypointIndicatorController>& schema);

private:
    struct Indicator {
        engine::Asset<gathering::Resource> resource;
        engine::Handle<engine::GameObject> marker;
    };

    void Start() override;
    void OnDestroy() override;
    /// One update of all the markers.
    void OnNext() const;

    std::vector<engine::Asset<gathering::Resource>> resourcesThatHaveIndicator;
    engine::Asset<engine::Template> markerTemplate;  ///< Its root has a `WaypointMarker`.
    engine::Asset<interface::ResourceIconsRepository> resourceIconsRepository;
    float reach = 4;  ///< Metres: how near one must come to a source on foot. Fish are caught from the shore.

    std::vector<Indicator> indicators;
};

}  // namespace agents
