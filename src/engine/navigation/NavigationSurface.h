#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace engine {

class NavigationMesh;

/// Where agents can walk: the solid colliders of the ground layers at y = 0, less those of the obstacle
/// layers. It is built when it starts and whenever it is asked to. A scene has one.
class NavigationSurface final : public Component {
public:
    static void Describe(Schema<NavigationSurface>& schema);
    NavigationSurface();
    ~NavigationSurface() override;

    /// The enabled one, or null.
    static NavigationSurface* Find();
    /// Rebuilds the scene's surface, if it has one.
    static void RebuildScene();

    /// Catches up with the colliders at once. Only the tiles in which something has changed cost time.
    void Rebuild();
    /// How many tiles have been built so far.
    int TilesBuilt() const;

    /// The nearest point where an agent can stand; none on an empty surface.
    std::optional<Vec3> NearestPoint(Vec3 point) const;
    /// The point nearest to `target` that one can walk to from `from`.
    std::optional<Vec3> NearestReachablePoint(Vec3 from, Vec3 target) const;
    /// The corners of the way to that point, with both ends; empty on an empty surface.
    std::vector<Vec3> FindPath(Vec3 from, Vec3 target) const;

private:
    friend class Crowd;

    void OnEnable() override;
    void Start() override { Rebuild(); }
    void OnDisable() override;

    LayerMask ground;
    LayerMask obstacles;
    float agentRadius = 0.5f;  ///< How far paths keep from obstacles and edges.

    std::unique_ptr<NavigationMesh> mesh;

    /// The answers to the last questions, until the surface changes: guidance asks the same ones from where
    /// a figure stands, frame after frame, and each search walks hundreds of polygons.
    struct Asked {
        Vec3 from;
        Vec3 target;
        std::optional<Vec3> reachable;  ///< Of `NearestReachablePoint`.
        std::vector<Vec3> path;         ///< Of `FindPath`.
    };
    template <class Answer>
    const Asked& Remembered(std::vector<Asked>& answers, Vec3 from, Vec3 target, Answer answer) const;
    void Forget() const;
    mutable std::vector<Asked> reachable;
    mutable std::vector<Asked> paths;
};

}  // namespace engine
