/*
 * Collects the meshes for one picture, leaving out those that can show neither themselves nor a
 * shadow.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/render/Mesh.h"
#include "engine/render/Terrain.h"

namespace engine {

void DrawList::Add(const Mesh& mesh, const Mat4& transform, const Look& look) {
    const Bounds bounds = mesh.bounds.Transformed(transform);
    const bool inView = frustum.Touches(bounds);
    if (inView || (look.castsShadow && Concerns(bounds))) solids.push_back({&mesh, transform, look, inView});
}

bool DrawList::Concerns(const Bounds& bounds) const {
    const float fall = std::max(bounds.max.y - Terrain::kWaterLevel, 0.0f);
    // Follows the light from the top down to the water: with the default sun, a fall of 7.66 m
    // shifts the box by 5.57 m in x.
    const Vec3 shadow = daylight.sunDirection * (fall / std::max(-daylight.sunDirection.y, 0.1f));
    return frustum.Touches(
        {glm::min(bounds.min, bounds.min + shadow), glm::max(bounds.max, bounds.max + shadow)});
}

}  // namespace engine
