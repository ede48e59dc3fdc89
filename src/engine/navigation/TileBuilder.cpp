/*
 * Turns the footprints that touch one tile into the bytes of a Detour tile. `Build` runs Recast's
 * stages in their fixed order, each working on the result of the one before: cells, open space,
 * regions, contours, polygons; `Pack` then converts the polygons for Detour. An empty result means
 * that the tile has nothing to walk on, while a failed stage throws.
 */
#include "engine/navigation/TileBuilder.h"

#include <algorithm>
#include <memory>

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include "engine/core/Error.h"

namespace engine {

namespace {

// Ground is laid in the lowest layer of cells, whose top is y = 0, and obstacles as a ceiling too low to
// walk under. That way the inside of a hollow shape is blocked too.
constexpr float kCellHeight = 0.5f;
constexpr float kGroundHeight = -0.25f;
// Cells count from y = -0.5, so this height falls in cell 3, and ground fills cell 0. That leaves
// 2 free cells between them, fewer than the 4 of `kHeadroomCells`, so the ground below is blocked.
constexpr float kCeilingHeight = 1.25f;
constexpr int kHeadroomCells = 4;
constexpr float kEdgeErrorCells = 1;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Check(bool succeeded) {
    if (!succeeded) throw Error("a navigation tile could not be built");
}

void Rasterize(rcContext& context, const Footprint& footprint, rcHeightfield& field) {
    const float y = footprint.walkable ? kGroundHeight : kCeilingHeight;
    const unsigned char area = footprint.walkable ? RC_WALKABLE_AREA : RC_NULL_AREA;
    for (std::size_t i = 0; i + 2 < footprint.triangles.size(); i += 3) {
        Vec3 corners[3];
        for (std::size_t j = 0; j < 3; ++j) corners[j] = Flat(footprint.triangles[i + j]) + kUp * y;
        Check(rcRasterizeTriangle(&context, &corners[0].x, &corners[1].x, &corners[2].x, area, field));
    }
}

std::vector<unsigned char> Pack(rcPolyMesh& polygons, int x, int z) {
    if (polygons.npolys == 0) return {};
    // Recast leaves the flags at 0, and Detour's default filter passes only polygons with some
    // flag set.
    std::fill_n(polygons.flags, polygons.npolys, 1);
    dtNavMeshCreateParams tile{};
    tile.verts = polygons.verts;
    tile.vertCount = polygons.nverts;
    tile.polys = polygons.polys;
    tile.polyAreas = polygons.areas;
    tile.polyFlags = polygons.flags;
    tile.polyCount = polygons.npolys;
    tile.nvp = polygons.nvp;
    tile.tileX = x;
    tile.tileY = z;
    rcVcopy(tile.bmin, polygons.bmin);
    rcVcopy(tile.bmax, polygons.bmax);
    tile.cs = polygons.cs;
    tile.ch = polygons.ch;
    tile.walkableClimb = kCellHeight;

    unsigned char* data = nullptr;
    int size = 0;
    Check(dtCreateNavMeshData(&tile, &data, &size));
    // Detour allocated the bytes, so `dtFree` must release them, even if the copy below throws.
    const std::unique_ptr<void, void (*)(void*)> owned(data, dtFree);
    return {data, data + size};
}

}  // namespace

// Rounds up to whole cells, so 2.1 cells become 3, with a border of 6.
TileBuilder::TileBuilder(float agentRadius)
    : erosion(static_cast<int>(std::ceil(agentRadius / kCellSize))), border(erosion + 3) {}

std::vector<unsigned char> TileBuilder::Build(int x, int z,
                                              std::span<const Footprint* const> footprints) const {
    const Vec3 min = kOrigin + Vec3(x, 0, z) * kTileSize - Vec3(Reach(), kCellHeight, Reach());
    const Vec3 max = kOrigin + Vec3(x + 1, 0, z + 1) * kTileSize + Vec3(Reach(), 2 * kCeilingHeight, Reach());
    const int cells = kCellsPerTile + 2 * border;
    rcContext context(false);

    const Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
    Check(rcCreateHeightfield(&context, *field, cells, cells, &min.x, &max.x, kCellSize, kCellHeight));
    for (const Footprint* footprint : footprints) Rasterize(context, *footprint, *field);
    // Has to run before the compact field is built, which takes in whatever is still marked
    // walkable: this unmarks the ground under a ceiling.
    rcFilterWalkableLowHeightSpans(&context, kHeadroomCells, *field);

    const Owned<rcCompactHeightfield> open(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Check(rcBuildCompactHeightfield(&context, kHeadroomCells, 0, *field, *open));
    if (open->spanCount == 0) return {};
    Check(rcErodeWalkableArea(&context, erosion, *open));
    Check(rcBuildDistanceField(&context, *open));
    // Erosion comes before this because regions form from what is still walkable. The border cells
    // get no polygons; they only let the tile's edge see what lies beyond. The minimum area is 0,
    // as a small piece may go on in the next tile; `NavigationMesh` judges the connected whole.
    Check(rcBuildRegions(&context, *open, border, 0, kCellsPerTile * kCellsPerTile / 4));

    const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    Check(rcBuildContours(&context, *open, kEdgeErrorCells, 0, *contours));
    // Ground narrower than the erosion takes from both sides leaves no contour.
    if (contours->nconts == 0) return {};
    const Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    Check(rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons));
    return Pack(*polygons, x, z);
}

}  // namespace engine
