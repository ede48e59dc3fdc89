#pragma once

#include <cstdint>
#include <vector>

#include "engine/platform/Bitmap.h"
#include "engine/render/DrawList.h"

namespace engine {

/// The solids of a draw list as triangles in world space, sorted by the pass that draws them. Merging them
/// anew for each frame makes every pass one draw call, and leaves out the half of the faces that look away.
class Batches {
public:
    struct Vertex {
        Vec3 position;
        glm::i8vec4 normal;  ///< With w set, the face is not lit.
        Pixel color;
    };
    using Batch = std::vector<Vertex>;

    void Fill(const DrawList& list);
    void Add(const DrawList::Solid& solid, const DrawList& list);

    Batch opaque;
    /// Opaque too, but drawn over their own outlines.
    Batch marked;
    Batch outlines;
    /// Far to near, shaded like the solids and see-through.
    Batch silhouettes;
    Batch ghosts;
    Batch translucent;
    std::vector<Vec3> shadowPoints;
    std::vector<std::uint32_t> shadowIndices;

private:
    void SortFarToNear(Batch& batch, const Vec3& eye);

    std::vector<Vec3> placed;  ///< The points of the solid in hand.
    Batch sorted;
};

}  // namespace engine
