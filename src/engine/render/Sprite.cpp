/*
 * Draws a model as an icon: `Decode` loads the mesh, angle and rim, and `Portrait` frames the mesh
 * and returns a draw list with that one item.
 */
#include "engine/render/Sprite.h"

#include "engine/data/Schema.h"
#include "engine/render/DrawList.h"
#include "engine/render/Model.h"

namespace engine {
namespace {

constexpr Vec3 kThreeQuarterView{25, -28, 0};
constexpr Color kOutline{0.2f, 0.14f, 0.16f, 1};
constexpr float kOutlineWidth = 0.04f;

}  // namespace

DrawList Sprite::Portrait(float pixels) const {
    Viewpoint viewpoint{.rotation = view, .fieldOfView = 12, .size = Vec2(pixels)};
    // Room is left for the rim on both sides: 0.04 gives a share of 0.89. This also sets
    // `farthest`, which the fog below reads.
    viewpoint.Frame(mesh.points, 0.97f - 2 * outlineWidth);
    // Turning the sun with the view lights each icon from the same side of the picture.
    const Daylight studio{.sunDirection = view * Normalized({0.45f, -0.6f, 0.66f}),
                          .ambient = {0.76f, 0.76f, 0.79f, 1},
                          .fog = {},
                          .fogStart = viewpoint.farthest,
                          .fogEnd = viewpoint.farthest * 2};
    DrawList list(viewpoint, studio);
    list.outlineWidth = pixels * outlineWidth;
    list.Add(mesh, Mat4(1), {.outline = kOutline, .castsShadow = false});
    return list;
}

void Decode(const Json& json, Sprite& out) {
    out.mesh = BuildMesh(json);
    out.view = Read(json, "view", Euler(kThreeQuarterView));
    out.outlineWidth = Read(json, "rim", kOutlineWidth);
}

}  // namespace engine
