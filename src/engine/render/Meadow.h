#pragma once

#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Terrain.h"

namespace engine {

/// Tufts, flowers and pebbles for the terrain's open ground, in tiles that can be culled one by one.
std::vector<Mesh> GrowMeadow(const Terrain& terrain, const Terrain::Maps& maps);

}  // namespace engine
