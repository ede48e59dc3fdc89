#pragma once

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/scene/GameObject.h"

namespace buildings {

/// Saved parts load in component order. Throws if the object has an `Earlier` that would load after `part`.
template <class Earlier>
void RequireLoadedAfter(const engine::Component& part) {
    const engine::Component* earlier = part.Object().GetComponent<Earlier>();
    const auto components = part.Object().GetComponents<engine::Component>();
    if (earlier && std::ranges::find(components, earlier) > std::ranges::find(components, &part)) {
        throw engine::Error("it must be listed after the {}, which has to load first",
                            engine::TypeName(typeid(Earlier)));
    }
}

}  // namespace buildings
