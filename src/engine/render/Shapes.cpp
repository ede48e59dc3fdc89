/*
 * Builds a mesh from a part's JSON by stacking outlines as rings from the ground up. `BuildShape`
 * finds the builder by name and hands it a `Measures`, which has read and checked the common
 * fields. Most builders make a counterclockwise outline over x and z, scale copies of it, lift
 * them with `RingAt`, and let `Solid` join the rings and close both ends. Rings that are joined
 * have equal point counts, even where a ring shrinks to a line or a point. Centring comes last, on
 * the finished mesh.
 */
#include "engine/render/Shapes.h"

#include <algorithm>
#include <cmath>

#include "engine/data/Schema.h"

namespace engine {
namespace {

constexpr int kMostDivisions = 64;

/// A shape's measures, with the defaults filled in.
class Measures {
public:
    explicit Measures(const Json& part) : part(part) {
        if (const Json* json = part.Find("size")) {
            size = Read<Vec3>(*json);
            // Zero is accepted, so the builders have to cope with flat shapes.
            if (glm::any(glm::lessThan(size, Vec3(0)))) json->Fail("a size cannot be negative");
        }
        taper = Read(part, "taper", taper);
        // Needs `size` first. Staying under half the smallest side keeps the two bevels from
        // meeting: a height of 0.2 cuts a bevel of 0.3 to 0.098, with rings at 0, 0.098, 0.102 and
        // 0.2.
        bevel = std::min(Number("bevel", 0), 0.49f * std::min({size.x, size.y, size.z}));
    }

    float Number(std::string_view key, float fallback) const { return Read(part, key, fallback); }

    // Only a value from data is checked against the range; the fallback is returned as it is.
    int Divisions(std::string_view key, int fallback, int least) const {
        const Json* json = part.Find(key);
        if (!json) return fallback;
        if (json->AsInt() < least || json->AsInt() > kMostDivisions) {
            json->Fail("\"{}\" must be from {} to {}", key, least, kMostDivisions);
        }
        return json->AsInt();
    }

    Vec2 Half() const { return Vec2(size.x, size.z) * 0.5f; }

    // A reference, so the JSON must outlive this object.
    const Json& part;
    Vec3 size{1};
    Vec2 taper{1};
    float bevel = 0;
};

Polygon Scaled(Polygon outline, Vec2 scale) {
    for (Vec2& point : outline) point *= scale;
    return outline;
}

/// A regular polygon that just fits the shape's footprint, with a flat side towards the camera.
Polygon Round(const Measures& shape, int defaultSides = 8) {
    const int sides = shape.Divisions("sides", defaultSides, 3);
    Polygon outline;
    float reach = 0;
    for (int i = 0; i < sides; ++i) {
        // Odd multiples of half a step put a side, not a corner, at -z: four sides start at 45
        // degrees and end at 315, both at the same depth.
        const float angle = kPi * static_cast<float>(2 * i + 1) / static_cast<float>(sides);
        const Vec2 point = outline.emplace_back(std::sin(angle), -std::cos(angle));
        // One reach serves both axes, so the outline keeps its proportions before it is stretched
        // to the footprint. A triangle reaches 1 in z but only 0.87 in x.
        reach = std::max({reach, std::abs(point.x), std::abs(point.y)});
    }
    return Scaled(outline, shape.Half() / reach);
}

// A cut replaces each corner by two points: with a half size of 1 and a cut of 0.2, (1, -1)
// becomes (0.8, -1) and (1, -0.8).
Polygon Rectangle(Vec2 half, float cut) {
    if (cut <= 0) return {{half.x, -half.y}, half, {-half.x, half.y}, -half};
    const Vec2 inner = half - cut;
    return {{inner.x, -half.y}, {half.x, -inner.y}, {half.x, inner.y},   {inner.x, half.y},
            {-inner.x, half.y}, {-half.x, inner.y}, {-half.x, -inner.y}, {-inner.x, -half.y}};
}

// Rings go from bottom to top, and there must be at least one.
Mesh Solid(const std::vector<Mesh::Ring>& rings) {
    Mesh mesh;
    mesh.AddWalls(rings);
    mesh.AddLid(rings.front(), false);
    mesh.AddLid(rings.back(), true);
    return mesh;
}

/// A tapering column whose bevelled ends have the outline `end`.
Mesh Column(const Measures& shape, const Polygon& side, const Polygon& end) {
    const float top = shape.size.y;
    // Without a bevel `end` is not used, and a height of zero does not reach the division by `top`
    // below.
    if (shape.bevel <= 0) return Solid({RingAt(side, 0), RingAt(Scaled(side, shape.taper), top)});
    const auto ring = [&](const Polygon& outline, float y) {
        // Taper follows height, so bevel rings lie on the same slope as the sides: at a quarter of
        // the height, a taper of 0.5 gives 0.875.
        return RingAt(Scaled(outline, glm::mix(Vec2(1), shape.taper, y / top)), y);
    };
    return Solid({ring(end, 0), ring(side, shape.bevel), ring(side, top - shape.bevel), ring(end, top)});
}

Mesh Box(const Measures& shape) {
    const Polygon side = Rectangle(shape.Half(), shape.bevel);
    const Vec2 inner = shape.Half() - shape.bevel;
    Polygon end = side;
    // Both points of a cut corner land on the same inner corner, which keeps the eight points that
    // the side ring has.
    for (Vec2& point : end) point = glm::clamp(point, -inner, inner);
    return Column(shape, side, end);
}

Mesh Cylinder(const Measures& shape) {
    const Polygon side = Round(shape);
    // Dividing by each half size insets both axes by the bevel itself; the lower limit avoids
    // dividing by zero on a flat footprint.
    return Column(shape, side, Scaled(side, 1.0f - shape.bevel / glm::max(shape.Half(), 1e-6f)));
}

Mesh Cone(const Measures& shape) {
    const Polygon foot = Round(shape);
    return Solid({RingAt(foot, 0), RingAt(Scaled(foot, Vec2(0)), shape.size.y)});
}

/// The part of a ball above a latitude in degrees, stretched to the shape's height.
Mesh Ball(const Measures& shape, const Polygon& equator, float lowest, int bands) {
    // Heights are measured from this sine, so that the lowest ring stands at 0 and the pole at
    // full height. A dome of three bands has rings at 0, 0.5, 0.87 and 1 of its height.
    const float floor = std::sin(glm::radians(lowest));
    std::vector<Mesh::Ring> rings;
    for (int i = 0; i <= bands; ++i) {
        const float latitude =
            glm::radians(glm::mix(lowest, 90.0f, static_cast<float>(i) / static_cast<float>(bands)));
        // Rounding leaves the cosine at a pole just off zero; this closes the ring to a point.
        const float width = std::cos(latitude) < 1e-3f ? 0 : std::cos(latitude);
        rings.push_back(
            RingAt(Scaled(equator, Vec2(width)), shape.size.y * (std::sin(latitude) - floor) / (1 - floor)));
    }
    return Solid(rings);
}

Mesh Sphere(const Measures& shape) {
    // One band would join pole to pole with no width between, hence at least two.
    return Ball(shape, Round(shape), -90, shape.Divisions("rings", 5, 2));
}

Mesh Dome(const Measures& shape) {
    return Ball(shape, Round(shape), 0, shape.Divisions("rings", 3, 1));
}

Mesh Rock(const Measures& shape) {
    struct Layer {
        float width;
        float height;
    };
    constexpr std::array<Layer, 4> kLayers{{{0.85f, 0}, {1, 0.36f}, {0.8f, 0.76f}, {0.4f, 1}}};
    const int sides = shape.Divisions("sides", 7, 3);
    const int seed = Truncate(shape.Number("seed", 0));
    const float rough = shape.Number("rough", 0.25f);

    std::vector<Mesh::Ring> rings;
    for (const Layer& layer : kLayers) {
        // Taken before the ring is added, so that the lowest layer is level 0.
        const int level = static_cast<int>(rings.size());
        Mesh::Ring& ring = rings.emplace_back();
        for (int i = 0; i < sides; ++i) {
            const auto noise = [&](int axis) { return rough * CellNoise({i, level, axis}, seed); };
            // Each level is turned back half a step against the one below, so corners sit between
            // corners.
            const float step = static_cast<float>(i) - 0.5f * static_cast<float>(level) + noise(0);
            const float angle = 2 * kPi * step / static_cast<float>(sides);
            const float width = layer.width * (1 + 0.7f * noise(1));
            // The lowest ring gets no height noise and so stays flat on the ground.
            ring.emplace_back(std::cos(angle) * width, layer.height + (level > 0 ? 0.3f * noise(2) : 0),
                              std::sin(angle) * width);
        }
    }
    Mesh mesh = Solid(rings);
    mesh.UpdateBounds();
    const Bounds raw = mesh.bounds;
    // Noise moves the outermost points, so the raw extents are mapped back onto `size`: x and z
    // centred, y from 0 up.
    for (Vec3& point : mesh.points)
        point = ((point - raw.min) / (raw.max - raw.min) - Vec3(0.5f, 0, 0.5f)) * shape.size;
    return mesh;
}

Mesh Roof(const Measures& shape) {
    const Polygon eaves = Rectangle(shape.Half(), 0);
    // No width at the top leaves a ridge along z; `taper.y` is its share of the length.
    return Solid({RingAt(eaves, 0), RingAt(Scaled(eaves, {0, shape.taper.y}), shape.size.y)});
}

Mesh Hoop(const Measures& shape) {
    const Polygon outer = Round(shape, 12);
    const Polygon inner = Scaled(outer, Vec2(shape.Number("hole", 0.6f)));
    Mesh mesh;
    // One closed strip: up the outside, over the top, down the hole and back along the bottom, so
    // no lids are needed.
    mesh.AddWalls({RingAt(outer, 0), RingAt(Scaled(outer, shape.taper), shape.size.y),
                   RingAt(Scaled(inner, shape.taper), shape.size.y), RingAt(inner, 0), RingAt(outer, 0)});
    return mesh;
}

Mesh Slab(const Measures& shape) {
    const Json& points = shape.part.At("outline");
    const Polygon outline = CounterClockwise(Read<Polygon>(points));
    if (outline.size() < 3) points.Fail("an outline needs at least three points");
    // The outline's coordinates are used as given; of `size`, only the height counts, and "height"
    // overrides that.
    return Solid(
        {RingAt(outline, 0), RingAt(Scaled(outline, shape.taper), shape.Number("height", shape.size.y))});
}

struct Kind {
    std::string_view name;
    Mesh (*build)(const Measures&);
};
constexpr std::array<Kind, 9> kKinds{{{"box", Box},
                                      {"cylinder", Cylinder},
                                      {"cone", Cone},
                                      {"sphere", Sphere},
                                      {"dome", Dome},
                                      {"rock", Rock},
                                      {"roof", Roof},
                                      {"ring", Hoop},
                                      {"slab", Slab}}};

}  // namespace

Mesh BuildShape(const Json& part) {
    const Json& name = part.At("shape");
    const auto* kind = std::ranges::find(kKinds, name.AsString(), &Kind::name);
    if (kind == kKinds.end()) name.Fail("unknown shape \"{}\"", name.AsString());

    Mesh mesh = kind->build(Measures(part));
    if (Read(part, "center", false)) {
        // Measured here because a builder may have moved points after its own measurement, as
        // `Rock` does.
        mesh.UpdateBounds();
        for (Vec3& point : mesh.points) point.y -= mesh.bounds.Center().y;
    }
    return mesh;
}

}  // namespace engine
