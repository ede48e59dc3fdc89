#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// What one collider covers as seen from above. Navigation is flat: heights play no part.
struct Footprint {
    std::vector<Vec3> triangles;
    bool walkable = false;
};

/// Turns footprints into square tiles of Detour's mesh.
class TileBuilder {
public:
    static constexpr float kCellSize = 0.25f;
    static constexpr int kCellsPerTile = 40;
    static constexpr float kTileSize = kCellSize * kCellsPerTile;
    /// The corner of tile (0, 0). Detour loses its way on lines that run exactly along polygon edges, and
    /// data is full of round numbers.
    static constexpr Vec3 kOrigin{0.037f, 0, 0.061f};

    explicit TileBuilder(float agentRadius);

    /// How far outside a tile something may lie and still change it.
    float Reach() const { return static_cast<float>(border) * kCellSize; }
    /// Empty when nothing in the tile is walkable.
    std::vector<unsigned char> Build(int x, int z, std::span<const Footprint* const> footprints) const;

private:
    // In cells.
    int erosion;
    int border;
};

}  // namespace engine
