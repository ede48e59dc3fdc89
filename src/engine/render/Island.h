#pragma once

#include <optional>
#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/Mesh.h"
#include "engine/render/Terrain.h"

namespace engine {

/// A smooth, irregular outline in data: through "points" ([x, z] each), or around "at" with a "radius".
struct Contour {
    static void Describe(Schema<Contour>& schema);
    /// Counter-clockwise, with points about `spacing` apart.
    Polygon Trace(float spacing) const;

    std::vector<Vec2> points;
    Vec2 at;
    Vec2 radius{3};
    /// Metres by which the outline wanders to either side.
    float rough = 0.5f;
    int seed = 0;
};

/// The land and the sea around it; a scene has one. Its places are [x, z] in the world, wherever its object
/// is. Walkable ground is level at y = 0 inside the shores, which must not overlap.
class Island final : public Drawable {
public:
    struct Segment {
        Vec2 from;
        Vec2 to;
    };

    static void Describe(Schema<Island>& schema);

    /// The shores piece by piece, with the land to the left, and without the stretches under crossings.
    std::vector<Segment> ShoreWalls() const;
    /// The feet of the plateaus, counter-clockwise.
    const std::vector<Polygon>& PlateauOutlines() const { return terrain.cliffs; }
    /// Corners in the world, three by three.
    std::vector<Vec3> GroundTriangles() const;
    /// Inside a shore and outside the plateaus.
    bool IsWalkable(Vec3 point) const;

    void Draw(DrawList& list) const override;

private:
    struct Patch : Contour {
        static void Describe(Schema<Patch>& schema);
        Color color;
    };
    /// A smooth line through its points.
    struct Trail {
        static void Describe(Schema<Trail>& schema);
        std::vector<Vec2> points;
        float width = 1.8f;
        Color color{0.91f, 0.78f, 0.52f, 1};
    };
    /// Rock with grass on top. Terraces are plateaus within plateaus.
    struct Plateau : Contour {
        static void Describe(Schema<Plateau>& schema);
        float height = 2;
        std::optional<Color> top;
        Color rock{0.8f, 0.68f, 0.55f, 1};
    };
    /// Where a bridge or a pier leaves the shore open.
    struct Crossing {
        static void Describe(Schema<Crossing>& schema);
        Vec2 from;
        Vec2 to;
        float width = 3;
    };

    void Prepare() override;
    void Raise(const Plateau& plateau);

    std::vector<Contour> shores;
    std::vector<Patch> patches;
    std::vector<Trail> paths;
    std::vector<Plateau> plateaus;
    std::vector<Crossing> crossings;
    Terrain::Style style;

    Terrain terrain;
    std::vector<Mesh> relief;
};

}  // namespace engine
