/*
 * Turns the solids of a draw list into coloured world-space triangles, sorted into batches by how
 * they are drawn. `Fill` empties the batches, passes the solids to `Add` from near to far and
 * finally reorders the silhouettes. `Add` places a solid's points, collects its shadow triangles
 * and then gives each visible face a colour and a batch. A solid taller than its cutout height is
 * sliced there: the lower part is drawn as usual and the upper part as a pale ghost.
 */
#include "engine/platform/Batches.h"

#include <algorithm>
#include <array>

#include "engine/render/Mesh.h"

namespace engine {
namespace {

using Corners = std::array<Vec3, 3>;

constexpr Color kGhost{0.7f, 0.92f, 1.15f, 0.68f};
/// How much of a hidden figure shows over what hides it.
constexpr float kShowThrough = 0.7f;
constexpr glm::i8vec4 kUnlit{0, 0, 0, 127};
constexpr glm::i8vec4 kFacingUp{0, 127, 0, 0};

// Replaces the colour by the coat but keeps some of its shading: black yields 0.72 of the coat,
// white 1.17. Alpha is left alone.
Vec4 Coated(Vec4 color, const Color& coat, float amount) {
    const float lightness = glm::dot(Vec3(color), {0.3f, 0.55f, 0.15f});
    return {glm::mix(Vec3(color), Vec3(Channels(coat)) * (0.72f + 0.45f * lightness), amount), color.a};
}

Vec4 ColorOf(const Mesh::Face& face, const Look& look) {
    const Vec4 own = Channels(face.color) * Vec4(Vec3(face.brightness), 1);
    // The coat's alpha is its strength, not a transparency. The tint comes last, so it colours the
    // coat too, and its alpha multiplies the face's.
    return (look.coat.a > 0 ? Coated(own, look.coat, look.coat.a) : own) * Channels(look.tint);
}

void Push(Batches::Batch& batch, const Corners& corners, const glm::i8vec4& normal, const Pixel& color) {
    for (const Vec3& corner : corners) batch.push_back({corner, normal, color});
}

/// Hands `use` the triangles that cover what lies above (`side` 1) or below (-1) a height.
template <class Use>
void Slice(const Corners& corners, float height, float side, const Use& use) {
    // Cutting a triangle with a plane leaves at most four corners.
    std::array<Vec3, 4> kept;
    std::size_t count = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        const Vec3& from = corners[i];
        const Vec3& to = corners[(i + 1) % 3];
        const bool inside = (from.y - height) * side > 0;
        if (inside) kept[count++] = from;
        // An edge that crosses the height adds the crossing point. One end is strictly inside and
        // the other is not, so their heights differ and the division is sound. With corners at
        // heights 0, 0 and 2 cut at 1, the lower side keeps four corners, or two triangles, and
        // the upper side three.
        if (inside != ((to.y - height) * side > 0))
            kept[count++] = glm::mix(from, to, (height - from.y) / (to.y - from.y));
    }
    for (std::size_t i = 2; i < count; ++i) use(Corners{kept[0], kept[i - 1], kept[i]});
}

}  // namespace

void Batches::Fill(const DrawList& list) {
    // `Add` only appends, so the last frame's triangles must go first.
    for (Batch* batch : {&opaque, &marked, &outlines, &silhouettes, &ghosts, &translucent}) batch->clear();
    shadowPoints.clear();
    shadowIndices.clear();

    // From near to far, so that fewer hidden pixels are shaded.
    std::vector<std::pair<float, std::size_t>> order;
    for (const DrawList::Solid& solid : list.solids) {
        order.emplace_back(DistanceSquared(solid.transform[3], list.viewpoint.position), order.size());
    }
    std::ranges::sort(order);
    for (const auto& [distance, index] : order) Add(list.solids[index], list);
    SortFarToNear(silhouettes, list.viewpoint.position);
}

void Batches::SortFarToNear(Batch& batch, const Vec3& eye) {
    // Nothing hides one part of a silhouette behind another, so the nearer triangles go last.
    std::vector<std::pair<float, std::size_t>> order;
    for (std::size_t i = 0; i + 2 < batch.size(); i += 3) {
        const Vec3 middle = (batch[i].position + batch[i + 1].position + batch[i + 2].position) / 3.0f;
        // Negated, so that an ascending sort puts the farthest first.
        order.emplace_back(-DistanceSquared(middle, eye), i);
    }
    std::ranges::sort(order);
    sorted.clear();
    for (const auto& [distance, first] : order) sorted.insert(sorted.end(), &batch[first], &batch[first] + 3);
    // Swapping keeps both buffers' memory for the next frame.
    batch.swap(sorted);
}

void Batches::Add(const DrawList::Solid& solid, const DrawList& list) {
    const Look& look = solid.look;
    const Mesh& mesh = *solid.mesh;
    placed.clear();
    for (const Vec3& point : mesh.points) placed.emplace_back(solid.transform * Vec4(point, 1));

    const float cut = solid.transform[3].y + look.cutoutHeight;
    const bool isCut = cut < mesh.bounds.Transformed(solid.transform).max.y;
    const bool casts = look.castsShadow && look.tint.a >= 1 && look.cutoutHeight > 0;
    // Mesh corners count from 0 within the solid, so its shadow indices are offset by the points
    // already there.
    const auto first = static_cast<std::uint32_t>(shadowPoints.size());
    if (casts) {
        // Points above the cut are pressed down to it, so the shadow is that of the lowered shape.
        for (const Vec3& point : placed) shadowPoints.emplace_back(point.x, std::min(point.y, cut), point.z);
    }

    // A mirroring transform, such as a scale of -1 along one axis, reverses the winding; the sign
    // turns the normals outwards again.
    const float handedness = glm::determinant(glm::mat3(solid.transform)) < 0 ? -1 : 1;
    Batch& solids = look.outline.a > 0 || look.silhouette.a > 0 ? marked : opaque;
    for (const Mesh::Face& face : mesh.faces) {
        const Corners corners{placed[face.corners[0]], placed[face.corners[1]], placed[face.corners[2]]};
        const Vec3 outwards = glm::cross(corners[1] - corners[0], corners[2] - corners[0]) * handedness;
        const auto reachesBelowCut = [&] {
            return std::min({corners[0].y, corners[1].y, corners[2].y}) < cut;
        };
        // Comes before the view test, because a solid out of view can still cast a shadow into it.
        // Faces wholly above the cut would only be pressed flat, so they are left out.
        if (casts && glm::dot(outwards, list.daylight.sunDirection) < 0 && (!isCut || reachesBelowCut())) {
            for (const std::uint32_t corner : face.corners) shadowIndices.push_back(first + corner);
        }
        // A face without area has a zero normal and fails this test, which keeps it from the
        // `normalize` below.
        const bool facesCamera = glm::dot(outwards, list.viewpoint.position - corners[0]) > 0;
        // Faces that look away are needed only when a cut lets the camera see inside.
        if (!solid.inView || !(facesCamera || isCut)) continue;

        const Vec4 color = ColorOf(face, look);
        if (!facesCamera) {
            // The inside, seen through the cut, passes for a level top.
            const Pixel inside = ToPixel(color * Vec4(Vec3(0.8f), 1));
            Slice(corners, cut, -1, [&](const Corners& part) { Push(solids, part, kFacingUp, inside); });
            continue;
        }

        const glm::i8vec4 normal =
            face.glows || look.unlit ? kUnlit : glm::i8vec4(glm::normalize(outwards) * 127.0f, 0);
        Batch& batch = color.a < 1 ? translucent : solids;
        if (isCut) {
            // The ghost's own alpha replaces that of the face.
            const Pixel pale = ToPixel({Vec3(Coated(color, kGhost, 0.88f)), kGhost.a});
            Slice(corners, cut, -1, [&](const Corners& part) { Push(batch, part, normal, ToPixel(color)); });
            Slice(corners, cut, 1, [&](const Corners& part) { Push(ghosts, part, normal, pale); });
        } else {
            Push(batch, corners, normal, ToPixel(color));
        }
        if (look.outline.a > 0) Push(outlines, corners, kUnlit, ToPixel(Channels(look.outline)));
        if (look.silhouette.a > 0) {
            // The face's shading survives in the silhouette, which is tinted by its alpha and
            // drawn with a fixed opacity.
            const Vec4 shown = Coated(color, look.silhouette, look.silhouette.a);
            Push(silhouettes, corners, normal, ToPixel({Vec3(shown), kShowThrough}));
        }
    }
}

}  // namespace engine
