#include "engine/platform/WorldPainter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/WorldShaders.h"
#include "engine/render/Meadow.h"
#include "engine/render/Terrain.h"

namespace engine {
namespace {

using Attribute = gl::Triangles::Attribute;
using Depth = gl::Pass::Depth;

constexpr int kShadowMapSize = 1024;
/// Finer texels would only make the shadows harder. Metres.
constexpr float kFinestShadowTexel = 0.055f;
/// Shadows fall on what lies between the water and this height.
constexpr float kHighestReceiver = 6;
/// All movement of the water repeats after this many seconds.
constexpr double kWaterPeriod = 20;
/// Only what lies this many metres in front of a figure brings out its silhouette; grass at its feet does
/// not, but a canopy just over its head does.
constexpr float kSilhouetteGap = 0.45f;

enum TextureUnit { kShadowUnit = 1, kGroundUnit, kPaintUnit };

/// The box around the visible ground, in the space that `toLight` leads to.
Bounds ReceiverBounds(const Viewpoint& view, const Quat& toLight) {
    const float limit = std::min(view.farthest, 3 * std::abs(view.position.y) + 10);
    Bounds bounds{Vec3(std::numeric_limits<float>::max()), Vec3(std::numeric_limits<float>::lowest())};
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec3 ray = view.Through(corner * view.size);
        for (const float height : {Terrain::kWaterLevel, kHighestReceiver}) {
            const float ahead = std::clamp((height - view.position.y) / std::min(ray.y, -1e-3f), 0.0f, limit);
            const Vec3 point = toLight * (view.position + ray * ahead);
            bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
        }
    }
    return bounds;
}

/// White and level, because the terrain's shaders give the colour and paint the slope.
Batches::Batch Blank(const std::vector<Vec3>& corners) {
    Batches::Batch batch;
    for (const Vec3& corner : corners) batch.push_back({corner, {0, 127, 0, 0}, Pixel(255)});
    return batch;
}

}  // namespace

WorldPainter::WorldPainter(int& drawCalls)
    : shadowProgram({shaders::kShadowVertex}, {shaders::kShadowFragment}),
      solidProgram({shaders::kLitVertex}, {shaders::kLighting, shaders::kSolidFragment}),
      landProgram({shaders::kLitVertex}, {shaders::kLighting, shaders::kTerrain, shaders::kLandFragment}),
      waterProgram({shaders::kLitVertex}, {shaders::kLighting, shaders::kTerrain, shaders::kWaterFragment}),
      flatProgram({shaders::kFlatVertex}, {shaders::kFlatFragment}),
      shadowMap(gl::Texture::Format::Depth, glm::ivec2(kShadowMapSize)),
      shadowTarget(shadowMap),
      casters({Attribute::Float3}, drawCalls),
      streamed({Attribute::Float3, Attribute::SignedBytes, Attribute::Bytes}, drawCalls),
      land({Attribute::Float3, Attribute::SignedBytes, Attribute::Bytes}, drawCalls) {}

void WorldPainter::Draw(const DrawList& list, const gl::Target& target) {
    Gather(list);
    DrawShadows(list);
    target.Bind();
    gl::Clear(list.daylight.fog);

    UseLit(solidProgram, list);
    DrawBatch(batches.opaque);
    if (list.terrain) DrawTerrain(list);
    DrawMarks(list);
    gl::Begin({});
    solidProgram.Use();
    DrawBatch(batches.marked);

    // Of a ghost only the nearest surface shows.
    gl::Begin({.writesColor = false});
    DrawBatch(batches.ghosts);
    gl::Begin({.writesDepth = false, .blends = true});
    streamed.Draw();
    // After the ghosts, so that a figure inside a building's ghost shows through it as well.
    DrawSilhouettes(list);
    DrawBatch(batches.translucent);
}

void WorldPainter::Gather(const DrawList& list) {
    batches.Fill(list);
    if (!list.terrain) return;
    if (ground.terrain != list.terrain) LoadTerrain(*list.terrain);
    for (const Mesh& tile : ground.meadow) {
        if (list.frustum.Touches(tile.bounds))
            batches.Add({&tile, Mat4(1), {.castsShadow = false}, true}, list);
    }
}

void WorldPainter::DrawShadows(const DrawList& list) {
    const Quat toLight = glm::conjugate(LookRotation(list.daylight.sunDirection));
    const Bounds seen = ReceiverBounds(list.viewpoint, toLight);
    // The texels keep their size and their places on the ground while the camera moves, or edges would crawl.
    const float needed = 2.02f * std::max(seen.HalfExtents().x, seen.HalfExtents().y) / kShadowMapSize;
    shadowTexel = kFinestShadowTexel *
                  std::exp2(std::max(std::ceil(4 * std::log2(needed / kFinestShadowTexel)) / 4, 0.0f));
    const Vec3 middle = glm::round(seen.Center() / shadowTexel) * shadowTexel;
    const float half = shadowTexel * kShadowMapSize / 2;
    toSun = glm::scale(Mat4(1), 1.0f / Vec3(half, half, 3 * half)) * glm::translate(Mat4(1), -middle) *
            glm::mat4_cast(toLight);

    shadowTarget.Bind();
    gl::Clear({});
    if (batches.shadowIndices.empty()) return;
    shadowProgram.Use();
    shadowProgram.Set("toSun", toSun);
    casters.Load(batches.shadowPoints, batches.shadowIndices);
    casters.Draw();
}

void WorldPainter::LoadTerrain(const Terrain& terrain) {
    const Terrain::Maps maps = terrain.Bake();
    ground.terrain = terrain;
    ground.area = maps.area;
    ground.meadow = GrowMeadow(terrain, maps);
    ground.groundMap.emplace(gl::Texture::Format::Floats, maps.size).Write(maps.ground);
    ground.paintMap.emplace(gl::Texture::Format::Floats, maps.size).Write(maps.paint);

    constexpr float kPastTheWater = 1.2f;
    Mesh mesh;
    for (const Polygon& shore : terrain.shores) {
        const Polygon foot = Grown(shore, Terrain::kBeachWidth * kPastTheWater);
        mesh.AddLid(RingAt(shore, 0), true);
        mesh.AddWalls({RingAt(foot, Terrain::kWaterLevel * kPastTheWater), RingAt(shore, 0)});
    }
    land.Load(Blank(mesh.Triangles(Mat4(1))));
}

void WorldPainter::DrawTerrain(const DrawList& list) {
    ground.groundMap->Bind(kGroundUnit);
    ground.paintMap->Bind(kPaintUnit);
    const auto use = [&](const gl::Program& program) {
        const Terrain::Style& style = list.terrain->style;
        UseLit(program, list);
        program.Set("groundMap", kGroundUnit);
        program.Set("paintMap", kPaintUnit);
        program.Set("mapArea", Vec4(ground.area.position, ground.area.size));
        program.Set("grass", style.grass);
        program.Set("grassLight", style.grassLight);
        program.Set("sand", style.sand);
        program.Set("shallows", style.shallows);
        program.Set("sea", style.sea);
        program.Set("rim", style.rim);
        program.Set("beach", Terrain::kBeachWidth);
        program.Set("time", static_cast<float>(std::fmod(list.time, kWaterPeriod)));
    };
    use(landProgram);
    land.Draw();

    const auto corner = [&](float x, float z) {
        return Flat(list.viewpoint.position) +
               AtHeight(Vec2(x, z) * list.viewpoint.farthest, Terrain::kWaterLevel);
    };
    use(waterProgram);
    DrawBatch(
        Blank({corner(-1, -1), corner(-1, 1), corner(1, 1), corner(-1, -1), corner(1, 1), corner(1, -1)}));
}

void WorldPainter::DrawMarks(const DrawList& list) {
    flatProgram.Use();
    flatProgram.Set("toScreen", list.viewpoint.ViewProjection());
    flatProgram.Set("eye", list.viewpoint.position);
    // Enough for a thick outline to round a sharp corner smoothly.
    const int copies = std::clamp(Truncate(3 * list.outlineWidth), 8, 40);
    flatProgram.Set("turnPerCopy", 2 * kPi / static_cast<float>(copies));

    gl::Begin({.writesDepth = false});
    flatProgram.Set("spread", 2 * list.outlineWidth / list.viewpoint.size);
    flatProgram.Set("forward", 0.0f);
    DrawBatch(batches.outlines, copies);
}

void WorldPainter::DrawSilhouettes(const DrawList& list) {
    if (batches.silhouettes.empty()) return;
    // Shaded like the rest, so that a figure behind a tree still reads as one and not as a hole, but dark and
    // see-through, so that what hides it stays in front and the figure is not taken to stand on a roof.
    UseLit(solidProgram, list);
    solidProgram.Set("eye", list.viewpoint.position);
    solidProgram.Set("forward", kSilhouetteGap);
    gl::Begin({.depth = Depth::Farther, .writesDepth = false, .blends = true});
    DrawBatch(batches.silhouettes);
    solidProgram.Set("forward", 0.0f);
    // A figure's own body hides its back from its front: its nearest faces go over that again, so that only
    // what stands in front of it shows it through.
    gl::Begin({.writesDepth = false});
    DrawBatch(batches.marked);
    gl::Begin({.writesDepth = false, .blends = true});
}

void WorldPainter::UseLit(const gl::Program& program, const DrawList& list) const {
    const Daylight& light = list.daylight;
    shadowMap.Bind(kShadowUnit);
    program.Use();
    program.Set("toScreen", list.viewpoint.ViewProjection());
    program.Set("toSun", toSun);
    program.Set("sunDirection", light.sunDirection);
    program.Set("sun", light.sun);
    program.Set("ambient", light.ambient);
    program.Set("fog", light.fog);
    program.Set("fogRange", Vec2(light.fogStart, light.fogEnd));
    program.Set("shadows", kShadowUnit);
    program.Set("shadowTexel", shadowTexel);
    program.Set("shadowBlur", 0.9f / kShadowMapSize);
}

void WorldPainter::DrawBatch(const Batches::Batch& batch, int copies) {
    streamed.Load(batch);
    streamed.Draw(copies);
}

}  // namespace engine
