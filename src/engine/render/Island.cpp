/*
 * Turns an island's data into outlines, meshes and walls. Prepare traces the contours into the
 * terrain and raises a mesh for each plateau; drawing, shore walls, ground triangles and the
 * walkable test then read those results, so it has to run before them. It appends to its lists, so
 * it must run just once. Noise comes from the seeds in the data, which ties the irregular shapes
 * to them.
 */
#include "engine/render/Island.h"

#include <algorithm>
#include <cmath>

#include "engine/data/Schema.h"
#include "engine/render/DrawList.h"

namespace engine {
namespace {

constexpr float kShoreSpacing = 0.8f;
constexpr float kPaintSpacing = 0.5f;
/// The width of a cliff's facets.
constexpr float kCliffSpacing = 1.5f;

std::vector<Vec2> Ellipse(Vec2 middle, Vec2 radius) {
    constexpr int kPoints = 12;
    std::vector<Vec2> points;
    for (int i = 0; i < kPoints; ++i) {
        const float angle = 2 * kPi * static_cast<float>(i) / kPoints;
        points.push_back(middle + radius * Vec2(std::cos(angle), std::sin(angle)));
    }
    return points;
}

/// The outline at a height, with each point up to `rough` metres further out, in, up or down.
Mesh::Ring Ledge(const Polygon& outline, float outwards, float y, Vec2 rough, int seed) {
    // Growing by 1 makes the mix factor a distance in metres, and a negative one moves the point
    // inwards. All rings of one outline have equally many points in the same order.
    const Polygon outer = Grown(outline, 1);
    Mesh::Ring ring;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const auto noise = [&](int axis) { return CellNoise({i, axis, 0}, seed); };
        ring.push_back(
            AtHeight(glm::mix(outline[i], outer[i], outwards + rough.x * noise(0)), y + rough.y * noise(1)));
    }
    return ring;
}

}  // namespace

void Contour::Describe(Schema<Contour>& schema) {
    schema.Field("points", &Contour::points);
    schema.Field("at", &Contour::at);
    schema.Field("radius", &Contour::radius);
    schema.Field("rough", &Contour::rough);
    schema.Field("seed", &Contour::seed);
}

Polygon Contour::Trace(float spacing) const {
    Polygon outline =
        CounterClockwise(SmoothCurve(points.empty() ? Ellipse(at, radius) : points, true, spacing));
    if (outline.size() < 3) throw Error("an outline needs three points or a radius");
    const Polygon outer = Grown(outline, rough);
    for (std::size_t i = 0; i < outline.size(); ++i) {
        // A broad wave and a finer one. The weights add up to 1, so together they stray no further
        // than one alone could, and the inverted seed gives the second its own pattern.
        const float wander =
            0.75f * SmoothNoise(outline[i] / 5.0f, seed) + 0.25f * SmoothNoise(outline[i] / 2.3f, ~seed);
        outline[i] = glm::mix(outline[i], outer[i], wander);
    }
    return outline;
}

void Island::Patch::Describe(Schema<Patch>& schema) {
    schema.Base<Contour>();
    schema.Required("color", &Patch::color);
}

void Island::Trail::Describe(Schema<Trail>& schema) {
    schema.Required("points", &Trail::points);
    schema.Field("width", &Trail::width);
    schema.Field("color", &Trail::color);
}

void Island::Plateau::Describe(Schema<Plateau>& schema) {
    schema.Base<Contour>();
    schema.Field("height", &Plateau::height);
    schema.Field("top", &Plateau::top);
    schema.Field("rock", &Plateau::rock);
}

void Island::Crossing::Describe(Schema<Crossing>& schema) {
    schema.Required("from", &Crossing::from);
    schema.Required("to", &Crossing::to);
    schema.Field("width", &Crossing::width);
}

void Island::Describe(Schema<Island>& schema) {
    schema.Required("shores", &Island::shores);
    schema.Field("patches", &Island::patches);
    schema.Field("paths", &Island::paths);
    schema.Field("plateaus", &Island::plateaus);
    schema.Field("crossings", &Island::crossings);
    schema.Field("style", &Island::style);
}

// Tests each stretch of shore at both ends and in the middle: closed ones become walls whole, and
// those with one open end are cut at the crossing.
std::vector<Island::Segment> Island::ShoreWalls() const {
    const auto open = [&](Vec2 point) {
        return std::ranges::any_of(crossings, [&](const Crossing& crossing) {
            return DistanceToSegment(point, crossing.from, crossing.to) < crossing.width / 2;
        });
    };
    // Where a stretch runs into a crossing, it ends at the crossing's side, so that the wall meets the rail
    // there and leaves neither a gap nor a stub in front of the rail's end.
    const auto edge = [&](Vec2 outside, Vec2 inside) {
        // Twenty halvings shrink a stretch of 0.8 m to less than a thousandth of a millimetre. The
        // closed end is returned, so the wall stops just short of the opening.
        for (int halving = 0; halving < 20; ++halving) {
            const Vec2 middle = (outside + inside) / 2.0f;
            (open(middle) ? inside : outside) = middle;
        }
        return outside;
    };
    std::vector<Segment> walls;
    for (const Polygon& shore : terrain.shores) {
        // Beginning at the last point includes the stretch that closes the outline.
        Vec2 from = shore.back();
        for (const Vec2& to : shore) {
            const bool fromOpen = open(from);
            const bool toOpen = open(to);
            if (!fromOpen && !toOpen && !open((from + to) / 2.0f)) {
                walls.push_back({from, to});
            } else if (fromOpen != toOpen) {
                walls.push_back(fromOpen ? Segment{edge(to, from), to} : Segment{from, edge(from, to)});
            }
            from = to;
        }
    }
    return walls;
}

std::vector<Vec3> Island::GroundTriangles() const {
    Mesh ground;
    // Plateaus are not cut out, so the ground runs on beneath them.
    for (const Polygon& shore : terrain.shores) ground.AddLid(RingAt(shore, 0), true);
    return ground.Triangles(Mat4(1));
}

bool Island::IsWalkable(Vec3 point) const {
    // Height plays no part, and crossings are not consulted: a point on a pier beyond the shore is
    // not walkable.
    const auto holds = [&](const Polygon& outline) { return Contains(outline, {point.x, point.z}); };
    return std::ranges::any_of(terrain.shores, holds) && std::ranges::none_of(terrain.cliffs, holds);
}

void Island::Draw(DrawList& list) const {
    list.terrain = &terrain;
    // The list keeps the address of each mesh, so this must loop over references into the relief,
    // not copies.
    for (const Mesh& mesh : relief) list.Add(mesh, Mat4(1));
}

void Island::Prepare() {
    terrain.style = style;
    for (const Contour& shore : shores) terrain.shores.push_back(shore.Trace(kShoreSpacing));
    for (const Patch& patch : patches)
        terrain.paints.push_back({patch.Trace(kPaintSpacing), true, 0, patch.color});
    for (const Trail& path : paths) {
        terrain.paints.push_back(
            {SmoothCurve(path.points, false, kPaintSpacing), false, path.width, path.color});
    }
    for (const Plateau& plateau : plateaus) Raise(plateau);
}

void Island::Raise(const Plateau& plateau) {
    constexpr float kLayerHeight = 1.8f;
    constexpr float kTurf = 0.3f;
    // The reference holds because nothing else joins the cliffs before this method returns.
    const Polygon& foot = terrain.cliffs.emplace_back(plateau.Trace(kCliffSpacing));
    const float height = plateau.height;
    // Rounds to the nearest number of layers: a height of 4 gives 2.22 + 0.5, so 2 layers. Low
    // plateaus still get one.
    const int layers = std::clamp(Truncate(height / kLayerHeight + 0.5f), 1, 20);

    // The rock goes on below the water, so that a plateau may stand in the sea.
    std::vector<Mesh::Ring> rock{Ledge(foot, 0.25f, 2 * Terrain::kWaterLevel, {}, 0)};
    for (int layer = 0; layer < layers; ++layer) {
        // Spreads the rings between foot and turf without touching either: two layers lie at
        // shares 0.225 and 0.725. The higher the ring, the further it leans inwards.
        const float share = (static_cast<float>(layer) + 0.45f) / static_cast<float>(layers);
        rock.push_back(
            Ledge(foot, -0.3f * share, (height - kTurf) * share, {0.17f, 0.3f}, plateau.seed ^ layer));
    }
    // The rock ends 0.45 m inside the foot, and the turf starts from this same ring, so no gap
    // opens between them.
    rock.push_back(Ledge(foot, -0.45f, height - kTurf / 2, {}, 0));

    Mesh& mesh = relief.emplace_back();
    mesh.AddWalls(rock, plateau.rock);
    // Runs before the turf is added, so it works on the rock alone.
    mesh.Vary(0.05f, plateau.seed);

    const Color top = plateau.top.value_or(style.grassLight);
    const Mesh::Ring brink = Ledge(foot, -0.42f, height, {}, 0);
    // From the rock's last ring the turf goes outwards and down, then up and back in to the brink,
    // which makes a lip that overhangs the rock.
    mesh.AddWalls({rock.back(), Ledge(foot, -0.2f, height - kTurf, {0, 0.12f}, ~plateau.seed),
                   Ledge(foot, -0.22f, height - 0.08f, {}, 0), brink},
                  Mix(top, {0.1f, 0.4f, 0.2f, 1}, 0.15f));
    // Sharing the brink with the walls makes lid and lip meet exactly.
    mesh.AddLid(brink, true, top);
    // Must follow the last change to the shape, because DrawList::Add decides by these bounds
    // whether to draw the mesh.
    mesh.UpdateBounds();
}

}  // namespace engine
