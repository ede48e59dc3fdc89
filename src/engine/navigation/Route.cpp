/*
 * Follows a way across the mesh with Detour's path corridor, which holds the position, the target
 * and the polygons between them. `Place` comes first, then `Plan`, which starts from the polygon
 * stood on; after that `NextCorner` says where to head and `MoveTowards` carries the position
 * along. The polygons are references into the mesh, so `IsIntact` has to be asked after a rebuild
 * before the way is used again.
 */
#include "engine/navigation/Route.h"

#include <algorithm>
#include <array>

#include <glm/gtc/type_ptr.hpp>
#include <recastnavigation/DetourPathCorridor.h>

namespace engine {

Route::Route() : corridor(std::make_unique<dtPathCorridor>()) {
    // `setCorridor` takes only paths shorter than this size, so the longest, of 255 polygons,
    // needs 256.
    corridor->init(NavigationMesh::kLongestCorridor + 1);
}

Route::~Route() = default;

bool Route::Placed() const {
    return corridor->getFirstPoly() != 0;
}

Vec3 Route::Position() const {
    return Flat(glm::make_vec3(corridor->getPos()));
}

float Route::Length(const NavigationMesh& mesh) const {
    const std::vector<Vec3> corners =
        mesh.Corners(Position(), {{corridor->getPath(), corridor->getPath() + corridor->getPathCount()},
                                  glm::make_vec3(corridor->getTarget())});
    float length = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
    return length;
}

void Route::Place(const NavigationMesh& mesh, Vec3 point) {
    // Without a usable spot the polygon is 0: `Placed` is then false, though `Position` still
    // gives the point.
    const NavigationMesh::Spot spot = mesh.Nearest(point).value_or(NavigationMesh::Spot{0, point});
    corridor->reset(spot.polygon, &spot.point.x);
    hasWay = false;
}

bool Route::IsIntact(const NavigationMesh& mesh) const {
    return Placed() && std::ranges::all_of(std::span(corridor->getPath(), corridor->getPathCount()),
                                           [&](dtPolyRef polygon) { return mesh.IsUsable(polygon); });
}

void Route::Plan(const NavigationMesh& mesh, Vec3 destination) {
    const NavigationMesh::Corridor found =
        mesh.FindCorridor({corridor->getFirstPoly(), Position()}, destination);
    // This leaves the position alone, so the new path has to begin with the polygon it stands in.
    corridor->setCorridor(&found.end.x, found.polygons.data(), static_cast<int>(found.polygons.size()));
    hasWay = true;
    cutShort = found.cutShort;
}

Route::Corner Route::NextCorner(NavigationMesh& mesh, bool straighten) {
    // Detour counts the start, which it then drops, and any corner that is already reached.
    constexpr int kMost = 4;
    std::array<Vec3, kMost> corners;
    std::array<unsigned char, kMost> flags{};
    std::array<dtPolyRef, kMost> polygons{};
    const int count = corridor->findCorners(&corners[0].x, flags.data(), polygons.data(), kMost, mesh.Query(),
                                            mesh.Filter());
    if (count == 0) return {Position(), true};
    // A corner in the open, where tiles meet, must be gone before it is reached: the agent would circle it.
    constexpr float kNearCorner = 1;
    // The short cut is tried towards the second corner and alters the corridor only, so it shows
    // in the next call's corners, not in this result.
    if (count > 1 && (straighten || glm::distance(Position(), corners[0]) < kNearCorner)) {
        corridor->optimizePathVisibility(&corners[1].x, glm::distance(Position(), corners[1]), mesh.Query(),
                                         mesh.Filter());
    }
    return {Flat(corners[0]), (flags[0] & DT_STRAIGHTPATH_END) != 0};
}

void Route::MoveTowards(NavigationMesh& mesh, Vec3 point) {
    // Stops at walls, so the position may fall short of `point`. It also drops the polygons that
    // have been passed from the path.
    corridor->movePosition(&point.x, mesh.Query(), mesh.Filter());
}

}  // namespace engine
