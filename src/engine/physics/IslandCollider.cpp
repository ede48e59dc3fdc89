#include "engine/physics/IslandCollider.h"

#include "engine/physics/Physics.h"
#include "engine/render/Island.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

constexpr float kWallBottom = -1;
constexpr float kShoreWallTop = 4;
/// Low enough for a sight line or an arrow to be stopped only by what is seen to stop it.
constexpr float kCliffWallTop = 2;

void AppendWall(std::vector<Vec3>& corners, Vec2 from, Vec2 to, float top) {
    corners.insert(corners.end(), {AtHeight(from, kWallBottom), AtHeight(to, kWallBottom), AtHeight(to, top),
                                   AtHeight(from, kWallBottom), AtHeight(to, top), AtHeight(from, top)});
}

std::vector<Vec3> ShoreWall(const Island& island) {
    std::vector<Vec3> corners;
    for (const auto& [from, to] : island.ShoreWalls()) AppendWall(corners, from, to, kShoreWallTop);
    return corners;
}

/// Sheer walls with a lid, since a figure would climb the slopes of the rock that is drawn.
std::vector<Vec3> Cliffs(const Island& island) {
    std::vector<Vec3> corners;
    for (const Polygon& outline : island.PlateauOutlines()) {
        for (std::size_t i = 0; i < outline.size(); ++i) {
            AppendWall(corners, outline[i], outline[(i + 1) % outline.size()], kCliffWallTop);
        }
        for (const Triangle& triangle : Triangulate(outline)) {
            for (const std::uint32_t corner : triangle)
                corners.push_back(AtHeight(outline[corner], kCliffWallTop));
        }
    }
    return corners;
}

/// `corners` are in the world.
void AddShell(GameObject& parent, std::string name, int layer, std::vector<Vec3> corners) {
    if (corners.empty()) return;
    GameObject& object = GameObject::Create(std::move(name), &parent);
    object.SetLayer(layer);
    for (Vec3& corner : corners) corner = object.InverseTransformPoint(corner);
    object.AddComponent<MeshCollider>([&](MeshCollider& shell) {
        shell.corners = std::move(corners);
        shell.convex = false;
    });
}

}  // namespace

void IslandCollider::Awake() {
    const Island& island = Object().RequireComponent<Island>();
    AddShell(Object(), "Ground", kGroundLayer, island.GroundTriangles());
    AddShell(Object(), "Cliffs", kObstacleLayer, Cliffs(island));
    AddShell(Object(), "ShoreWall", kShoreLayer, ShoreWall(island));
}

}  // namespace engine
