/*
 * Bakes a terrain's outlines into sample maps for drawing. `Bake` sizes a grid around the shores,
 * then fills one `DistanceField` for shores and one for cliffs, and stores both distances with two
 * noises for each sample. Paints are then laid over the grid in list order, each through a field
 * of its own. All the fields share the grid of `Maps`, so one row-by-row index fits them all.
 */
#include "engine/render/Terrain.h"

#include <algorithm>
#include <cmath>

#include "engine/data/Schema.h"

namespace engine {
namespace {

/// Distances keep edges sharp between samples, so few are needed.
constexpr float kSpacing = 0.33f;
// For each axis. Land wider than about 338 metres gets samples further apart than `kSpacing`.
constexpr int kMostSamples = 1024;
/// How far out the sea's colour still depends on the shore.
constexpr float kShoreReach = 11;
constexpr float kPaintReach = 2;

/// Distances to outlines and lines at the samples of a map, as far as they reach.
class DistanceField {
public:
    // Samples start at `reach` and only come nearer, so `reach` also means "this far or farther".
    // `size` is declared ahead of `distances`, whose length depends on it.
    DistanceField(const Terrain::Maps& maps, float reach)
        : origin(maps.area.position),
          step(maps.area.size / Vec2(maps.size)),
          size(maps.size),
          reach(reach),
          distances(static_cast<std::size_t>(size.x) * size.y, reach) {}

    void AddLine(const std::vector<Vec2>& points, bool closed) {
        // A closed line starts with the segment from its last point to its first; an open one
        // skips it.
        for (std::size_t i = closed ? 0 : 1; i < points.size(); ++i) {
            AddSegment(points[(i + points.size() - 1) % points.size()], points[i]);
        }
    }

    void AddAreas(std::span<const Polygon> outlines) {
        for (const Polygon& outline : outlines) AddLine(outline, true);
        // Signs come after every line is in: a sample already negative would win each later `min`
        // and miss nearer edges.
        for (const Polygon& outline : outlines) {
            for (int y = 0; y < size.y; ++y) MarkInside(outline, y);
        }
    }

    float operator[](std::size_t index) const { return distances[index]; }
    Vec2 Place(int x, int y) const { return origin + (Vec2(x, y) + 0.5f) * step; }

private:
    // The first sample at or after a point on each axis. Samples sit at cell centres, so with a
    // step of 0.33 a point 1 metre in gives 3, at 1.155. The result can equal `size`, as the end
    // of a half-open range.
    glm::ivec2 SampleAfter(Vec2 point) const {
        return glm::clamp(glm::ceil((point - origin) / step - 0.5f), Vec2(0), Vec2(size));
    }

    void AddSegment(Vec2 from, Vec2 to) {
        // Samples outside this box are farther than `reach` from the segment and could not change.
        const glm::ivec2 first = SampleAfter(glm::min(from, to) - reach);
        const glm::ivec2 end = SampleAfter(glm::max(from, to) + reach);
        for (int y = first.y; y < end.y; ++y) {
            for (int x = first.x; x < end.x; ++x) {
                float& distance = distances[y * size.x + x];
                distance = std::min(distance, DistanceToSegment(Place(x, y), from, to));
            }
        }
    }

    void MarkInside(const Polygon& outline, int y) {
        const float row = Place(0, y).y;
        std::vector<int> crossings;
        Vec2 from = outline.back();
        for (const Vec2& to : outline) {
            // Level edges fail this test, which keeps the division from meeting zero, and a corner
            // on the row is not counted twice.
            if ((from.y > row) != (to.y > row)) {
                crossings.push_back(SampleAfter(glm::mix(from, to, (row - from.y) / (to.y - from.y))).x);
            }
            from = to;
        }
        // Edges come in outline order; sorted, each pair of crossings bounds a stretch inside.
        std::ranges::sort(crossings);
        for (std::size_t i = 1; i < crossings.size(); i += 2) {
            for (int x = crossings[i - 1]; x < crossings[i]; ++x) {
                // Not a plain sign change, so that a sample inside two overlapping outlines stays
                // inside.
                distances[y * size.x + x] = -std::abs(distances[y * size.x + x]);
            }
        }
    }

    Vec2 origin;
    Vec2 step;
    glm::ivec2 size;
    float reach;
    std::vector<float> distances;
};

Rect AreaAround(const std::vector<Polygon>& shores) {
    Vec2 low = shores.empty() ? Vec2() : shores.front().front();
    Vec2 high = low;
    for (const Polygon& shore : shores) {
        for (const Vec2& point : shore) {
            low = glm::min(low, point);
            high = glm::max(high, point);
        }
    }
    // Wider than the reach, so the shore distance has levelled off before the map ends. With no
    // shores the map is 24 metres square around the origin.
    constexpr float kMargin = kShoreReach + 1;
    return {low - kMargin, high - low + 2 * kMargin};
}

void Apply(const Terrain::Paint& paint, Terrain::Maps& maps) {
    // Half the width is subtracted below, so the field must reach that much further.
    DistanceField field(maps, kPaintReach + paint.width / 2);
    if (paint.closed) {
        field.AddAreas({&paint.points, 1});
    } else {
        field.AddLine(paint.points, false);
    }
    const Vec3 color(paint.color.r, paint.color.g, paint.color.b);
    for (std::size_t i = 0; i < maps.paint.size(); ++i) {
        const float distance = field[i] - paint.width / 2;
        Vec4& sample = maps.paint[i];
        // Outside earlier paint, the nearest paint gives its full colour, even beyond its own
        // edge, and the stored distance tells where it ends. Elsewhere the edge blends over one
        // spacing: cover is 0.5 on the edge, and 1 from 0.165 metres inside.
        const float cover = sample.w > 0 && distance < sample.w ? 1 : Clamp01(0.5f - distance / kSpacing);
        if (cover > 0 || distance < sample.w)
            sample = {glm::mix(Vec3(sample), color, cover), std::min(sample.w, distance)};
    }
}

}  // namespace

void Terrain::Style::Describe(Schema<Style>& schema) {
    schema.Field("rim", &Style::rim);
    schema.Field("grass", &Style::grass);
    schema.Field("grassLight", &Style::grassLight);
    schema.Field("sand", &Style::sand);
    schema.Field("shallows", &Style::shallows);
    schema.Field("sea", &Style::sea);
}

Terrain::Maps Terrain::Bake() const {
    Maps maps{.area = AreaAround(shores)};
    // Fractions are dropped, so the real step is a little over `kSpacing`: 24 metres give 72
    // samples.
    maps.size = glm::min(maps.area.size / kSpacing, Vec2(kMostSamples));

    DistanceField shore(maps, kShoreReach);
    shore.AddAreas(shores);
    DistanceField cliff(maps, kPaintReach);
    cliff.AddAreas(cliffs);
    for (int y = 0; y < maps.size.y; ++y) {
        for (int x = 0; x < maps.size.x; ++x) {
            const Vec2 place = shore.Place(x, y);
            // Turned against each other, so that the noise's grid does not show.
            const Vec2 askew(0.8f * place.x + 0.6f * place.y, 0.8f * place.y - 0.6f * place.x);
            const float broad = 0.7f * SmoothNoise(askew / 4.5f, 1) + 0.3f * SmoothNoise(place / 1.9f, 2);
            // The count so far is this sample's index, as rows are filled in the fields' own
            // order.
            const std::size_t index = maps.ground.size();
            maps.ground.emplace_back(shore[index], broad, SmoothNoise(askew / 1.1f, 3), cliff[index]);
        }
    }

    // Until a paint comes near, a sample reads as black at the full reach.
    maps.paint.assign(maps.ground.size(), {0, 0, 0, kPaintReach});
    // Order matters: a later paint covers an earlier one where they overlap.
    for (const Paint& paint : paints) Apply(paint, maps);
    return maps;
}

}  // namespace engine
