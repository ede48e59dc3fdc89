#pragma once

#include <memory>

#include "engine/navigation/NavigationMesh.h"

class dtPathCorridor;

namespace engine {

/// An agent's place on the mesh, and its way from there.
class Route {
public:
    struct Corner {
        Vec3 point;
        bool last = false;
    };

    Route();
    ~Route();

    bool Placed() const;
    bool HasWay() const { return hasWay; }
    /// The way ends before the destination, and has to be planned on from there.
    bool CutShort() const { return cutShort; }
    Vec3 Position() const;
    float Length(const NavigationMesh& mesh) const;

    /// Puts it at the nearest usable point, without a way.
    void Place(const NavigationMesh& mesh, Vec3 point);
    /// Whether its place and its way have outlasted a rebuild.
    bool IsIntact(const NavigationMesh& mesh) const;
    void Plan(const NavigationMesh& mesh, Vec3 destination);
    void DropWay() { hasWay = false; }
    /// With `straighten` it also looks for a short cut, which takes longer.
    Corner NextCorner(NavigationMesh& mesh, bool straighten);
    /// Slides along the edges of the mesh.
    void MoveTowards(NavigationMesh& mesh, Vec3 point);

private:
    std::unique_ptr<dtPathCorridor> corridor;
    bool hasWay = false;
    bool cutShort = false;
};

}  // namespace engine
