#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/navigation/TileBuilder.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace engine {

class Collider;

/// Detour's name for a polygon; 0 is none.
using PolygonId = unsigned;

/// The walkable polygons, and the regions of those that are connected.
class NavigationMesh {
public:
    static constexpr int kLongestCorridor = 255;

    /// A collider as it stood at a build.
    struct Source {
        Handle<Collider> collider;
        Vec3 min;
        Vec3 max;
        Quat rotation;
        bool walkable = false;
        bool operator==(const Source&) const = default;
    };

    struct Spot {
        PolygonId polygon = 0;
        Vec3 point;
    };

    /// The polygons that lead to `end`.
    struct Corridor {
        std::vector<PolygonId> polygons;
        Vec3 end;
        bool cutShort = false;  ///< It was too long, and ends on the way.
    };

    explicit NavigationMesh(float agentRadius);
    ~NavigationMesh();

    /// Rebuilds the tiles whose sources have changed; returns whether there were any.
    bool Update(const std::vector<Source>& sources);
    int TilesBuilt() const { return tilesBuilt; }

    /// False for a polygon that is gone, or lies in a pocket too small to put anyone in.
    bool IsUsable(PolygonId polygon) const;
    std::optional<Spot> Nearest(Vec3 point) const { return NearestIn(kAnyRegion, point); }
    Spot NearestReachable(const Spot& from, Vec3 target) const;
    Corridor FindCorridor(const Spot& from, Vec3 target) const;
    /// Metres from the point to the nearest edge of the surface, up to `most`.
    float RoomAround(Vec3 point, float most) const;
    /// With both ends.
    std::vector<Vec3> Corners(Vec3 from, const Corridor& corridor) const;

    dtNavMesh* Polygons() { return polygons.get(); }
    dtNavMeshQuery* Query() { return query.get(); }
    const dtQueryFilter* Filter() const { return filter.get(); }

private:
    static constexpr int kAnyRegion = -1;
    using TilePlace = std::pair<int, int>;

    struct Tile {
        std::vector<Source> sources;
        std::vector<unsigned char> data;  ///< Detour works in it.
    };

    /// The indices of the sources that bear on each tile with ground in it.
    std::map<TilePlace, std::vector<std::size_t>> Distribute(const std::vector<Source>& sources) const;
    void Replace(TilePlace place, std::vector<unsigned char> data);
    void LabelRegions();
    /// Gives the region's area.
    float Flood(PolygonId start, int region);
    int RegionOf(PolygonId polygon) const;
    std::optional<Spot> NearestIn(int region, Vec3 point) const;

    TileBuilder builder;
    std::map<TilePlace, Tile> tiles;
    std::unique_ptr<dtNavMesh> polygons;
    std::unique_ptr<dtNavMeshQuery> query;
    std::unique_ptr<dtQueryFilter> filter;
    int tilesBuilt = 0;

    std::vector<std::vector<int>> regions;  ///< By tile and polygon index.
    std::vector<bool> roomy;                ///< By region.
};

}  // namespace engine
