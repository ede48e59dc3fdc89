/*
 * Keeps a Detour mesh of tiles in step with a list of colliders and answers spatial questions on
 * it. `Update` sorts the sources by tile, rebuilds the tiles whose list differs, then relabels the
 * connected regions. The queries read those labels, so a polygon reference must come from the mesh
 * as it now stands. Detour works directly in the bytes kept in `tiles`, so a tile must leave
 * Detour before its bytes change or go.
 */
#include "engine/navigation/NavigationMesh.h"

#include <algorithm>
#include <array>

#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include "engine/core/Error.h"
#include "engine/physics/Collider.h"

namespace engine {

namespace {

// Both limits share Detour's 32-bit polygon reference: 2048 tiles take 11 bits and 512 polygons 9,
// which leaves 12 for the salt. Detour refuses fewer than 10.
constexpr int kMostTiles = 2048;
constexpr int kMostPolygonsPerTile = 512;
constexpr int kSearchNodes = 8192;
/// Square metres below which a closed-off region is a mere gap between things.
constexpr float kSmallestRoom = 6;

// Rounds down, so half a tile before the origin is tile -1, not 0. The clamp leaves at most 20,001
// tiles to an axis, so the product in `Distribute`, about 400 million, fits an int.
glm::ivec3 TileAt(Vec3 point) {
    constexpr int kFurthest = 10'000;
    const Vec3 tile = glm::floor((point - TileBuilder::kOrigin) / TileBuilder::kTileSize);
    return glm::clamp(glm::ivec3(Truncate(tile.x), 0, Truncate(tile.z)), -kFurthest, kFurthest);
}

// Adds up a fan of triangles around corner 0. `dtTriArea2D` gives twice the signed area, hence the
// `abs` and the halving: a square of 2 by 2 sums to 4 + 4 and gives 4.
float AreaOf(const dtMeshTile& tile, const dtPoly& polygon) {
    const auto corner = [&](int i) { return tile.verts + std::ptrdiff_t{3} * polygon.verts[i]; };
    float area = 0;
    for (int i = 2; i < polygon.vertCount; ++i)
        area += std::abs(dtTriArea2D(corner(0), corner(i - 1), corner(i)));
    return area / 2;
}

}  // namespace

NavigationMesh::NavigationMesh(float agentRadius)
    : builder(agentRadius),
      polygons(std::make_unique<dtNavMesh>()),
      query(std::make_unique<dtNavMeshQuery>()),
      filter(std::make_unique<dtQueryFilter>()) {
    const dtNavMeshParams grid{{TileBuilder::kOrigin.x, 0, TileBuilder::kOrigin.z},
                               TileBuilder::kTileSize,
                               TileBuilder::kTileSize,
                               kMostTiles,
                               kMostPolygonsPerTile};
    if (dtStatusFailed(polygons->init(&grid)) || dtStatusFailed(query->init(polygons.get(), kSearchNodes))) {
        throw Error("the navigation mesh could not be set up");
    }
}

NavigationMesh::~NavigationMesh() = default;

auto NavigationMesh::Distribute(const std::vector<Source>& sources) const
    -> std::map<TilePlace, std::vector<std::size_t>> {
    std::map<TilePlace, std::vector<std::size_t>> reached;
    for (std::size_t i = 0; i < sources.size(); ++i) {
        // `Build` takes in the same margin around a tile, so a collider just across the border is
        // a source of this one too.
        const glm::ivec3 first = TileAt(sources[i].min - builder.Reach());
        const glm::ivec3 last = TileAt(sources[i].max + builder.Reach());
        if ((last.x - first.x + 1) * (last.z - first.z + 1) > kMostTiles)
            throw Error("{} is too large for the navigation mesh", sources[i].collider->Path());
        for (int x = first.x; x <= last.x; ++x) {
            for (int z = first.z; z <= last.z; ++z) reached[{x, z}].push_back(i);
        }
    }
    // Obstacles alone make no surface. Dropping their tiles here also lets `Update` remove a tile
    // whose last ground has gone.
    std::erase_if(reached, [&](const auto& tile) {
        return std::ranges::none_of(tile.second, [&](std::size_t i) { return sources[i].walkable; });
    });
    return reached;
}

bool NavigationMesh::Update(const std::vector<Source>& sources) {
    const auto reached = Distribute(sources);
    bool changed = false;
    for (auto tile = tiles.begin(); tile != tiles.end();) {
        const TilePlace place = (tile++)->first;
        if (reached.contains(place)) continue;
        Replace(place, {});
        tiles.erase(place);
        changed = true;
    }

    // Shared by the tiles, so that triangles once fetched serve each tile the collider spans.
    // `covering` points into it, so it must not grow in the loop.
    std::vector<Footprint> footprints(sources.size());
    for (const auto& [place, indices] : reached) {
        std::vector<Source> now;
        for (const std::size_t i : indices) now.push_back(sources[i]);
        // The order counts: the same sources in another order cause a rebuild. A new tile starts
        // with an empty list, which never equals `now`.
        if (tiles[place].sources == now) continue;

        std::vector<const Footprint*> covering;
        for (const std::size_t i : indices) {
            if (footprints[i].triangles.empty())
                sources[i].collider->AppendFootprint(footprints[i].triangles);
            footprints[i].walkable = sources[i].walkable;
            covering.push_back(&footprints[i]);
        }
        Replace(place, builder.Build(place.first, place.second, covering));
        tiles[place].sources = std::move(now);
        ++tilesBuilt;
        changed = true;
    }
    if (changed) LabelRegions();
    return changed;
}

void NavigationMesh::Replace(TilePlace place, std::vector<unsigned char> data) {
    // Comes first because Detour still points into the old bytes. It also retires the tile's old
    // polygon references. Where no tile stands, the reference is 0 and the call has no effect.
    polygons->removeTile(polygons->getTileRefAt(place.first, place.second, 0), nullptr, nullptr);
    std::vector<unsigned char>& kept = tiles[place].data = std::move(data);
    if (!kept.empty() &&
        dtStatusFailed(polygons->addTile(kept.data(), static_cast<int>(kept.size()), 0, 0, nullptr))) {
        throw Error("the ground is too large for the navigation mesh");
    }
}

// Marks the polygons as unlabelled, then floods from each one that no earlier flood has reached. A
// region's number is its index in `roomy`, because `Flood` gets the size before its own result is
// pushed.
void NavigationMesh::LabelRegions() {
    std::vector<PolygonId> all;
    regions.assign(kMostTiles, {});
    for (int i = 0; i < kMostTiles; ++i) {
        const dtMeshTile* tile = std::as_const(*polygons).getTile(i);
        if (!tile->header) continue;
        regions[i].assign(tile->header->polyCount, kAnyRegion);
        for (int j = 0; j < tile->header->polyCount; ++j) all.push_back(polygons->getPolyRefBase(tile) | j);
    }
    roomy.clear();
    for (const PolygonId polygon : all) {
        if (RegionOf(polygon) != kAnyRegion) continue;
        roomy.push_back(Flood(polygon, static_cast<int>(roomy.size())) >= kSmallestRoom);
    }
}

float NavigationMesh::Flood(PolygonId start, int region) {
    float area = 0;
    for (std::vector<PolygonId> open{start}; !open.empty();) {
        const PolygonId next = open.back();
        open.pop_back();
        int& label = regions[polygons->decodePolyIdTile(next)][polygons->decodePolyIdPoly(next)];
        // Several neighbours may have stacked the same polygon. The exchange labels it, and skips
        // it if it had this label already, so its area counts once and the loop ends.
        if (std::exchange(label, region) == region) continue;
        const dtMeshTile* tile = nullptr;
        const dtPoly* polygon = nullptr;
        polygons->getTileAndPolyByRefUnsafe(next, &tile, &polygon);
        area += AreaOf(*tile, *polygon);
        for (unsigned link = polygon->firstLink; link != DT_NULL_LINK; link = tile->links[link].next) {
            open.push_back(tile->links[link].ref);
        }
    }
    return area;
}

int NavigationMesh::RegionOf(PolygonId polygon) const {
    return regions.at(polygons->decodePolyIdTile(polygon)).at(polygons->decodePolyIdPoly(polygon));
}

bool NavigationMesh::IsUsable(PolygonId polygon) const {
    // Validity is tested first because the labels are indexed by slot, and the slot of a polygon
    // that is gone may hold another or none.
    return polygons->isValidPolyRef(polygon) && roomy[RegionOf(polygon)];
}

std::optional<NavigationMesh::Spot> NavigationMesh::NearestIn(int region, Vec3 point) const {
    if (std::ranges::find(roomy, true) == roomy.end()) return std::nullopt;
    point = Flat(point);
    std::array<PolygonId, kSearchNodes> candidates;
    std::optional<Spot> best;
    // With a reach of 3, a spot in the corner of the square can be 4.2 m off while one 3.5 m
    // straight ahead lies outside, so the search goes on to 10.
    for (const float reach : {0.1f, 3.0f, 10.0f, 30.0f, 100.0f, 1000.0f}) {
        const Vec3 extents(reach, 1, reach);
        int count = 0;
        query->queryPolygons(&point.x, &extents.x, Filter(), candidates.data(), &count, candidates.size());
        for (const PolygonId polygon : std::span(candidates).first(count)) {
            if (region == kAnyRegion ? !roomy[RegionOf(polygon)] : RegionOf(polygon) != region) continue;
            Vec3 closest;
            query->closestPointOnPolyBoundary(polygon, &point.x, &closest.x);
            if (!best || DistanceSquared(closest, point) < DistanceSquared(best->point, point)) {
                best = {polygon, closest};
            }
        }
        // One further off than that may have a rival outside the square that was searched.
        if (best && glm::distance(best->point, point) <= reach) break;
    }
    return best;
}

NavigationMesh::Spot NavigationMesh::NearestReachable(const Spot& from, Vec3 target) const {
    return NearestIn(RegionOf(from.polygon), target).value_or(from);
}

NavigationMesh::Corridor NavigationMesh::FindCorridor(const Spot& from, Vec3 target) const {
    const Spot to = NearestReachable(from, target);
    std::array<PolygonId, kLongestCorridor> path;
    int count = 0;
    float fraction = 0;
    Vec3 wallNormal;
    query->raycast(from.polygon, &from.point.x, &to.point.x, Filter(), &fraction, &wallNormal.x, path.data(),
                   &count, path.size());
    // The ray needs no search, but it serves only if it ends in the target's polygon; otherwise a
    // wall was in the way or the path was full.
    if (count == 0 || path[count - 1] != to.polygon) {
        query->findPath(from.polygon, to.polygon, &from.point.x, &to.point.x, Filter(), path.data(), &count,
                        path.size());
    }
    if (count == 0) return {{from.polygon}, from.point};

    Corridor corridor{{path.begin(), path.begin() + count}, to.point, path[count - 1] != to.polygon};
    // The path can stop early, at 255 polygons or when the search runs out of nodes. The end then
    // moves to the last polygon, where the corridor really ends.
    if (corridor.cutShort) query->closestPointOnPolyBoundary(path[count - 1], &to.point.x, &corridor.end.x);
    return corridor;
}

float NavigationMesh::RoomAround(Vec3 point, float most) const {
    const auto spot = Nearest(point);
    if (!spot) return most;
    float distance = most;
    Vec3 hit;
    Vec3 normal;
    query->findDistanceToWall(spot->polygon, &spot->point.x, most, Filter(), &distance, &hit.x, &normal.x);
    // Negative off the surface: 2 m outside an edge, the spot lies on the edge with no distance to
    // the wall, which gives -2.
    return std::min(distance, most) - glm::distance(Flat(point), spot->point);
}

std::vector<Vec3> NavigationMesh::Corners(Vec3 from, const Corridor& corridor) const {
    std::vector<Vec3> corners(corridor.polygons.size() + 2);
    int count = 0;
    query->findStraightPath(&from.x, &corridor.end.x, corridor.polygons.data(),
                            static_cast<int>(corridor.polygons.size()), &corners[0].x, nullptr, nullptr,
                            &count, static_cast<int>(corners.size()));
    corners.resize(count);
    return corners;
}

}  // namespace engine
