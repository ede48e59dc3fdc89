/*
 * Scatters tufts, flowers and pebbles over a terrain by testing random points against its maps.
 * `GrowMeadow` walks the maps in square tiles, and for each one a `Sower` draws places, picks one
 * of four ready meshes or none, and appends a turned and scaled copy. One generator with a fixed
 * seed runs through all tiles, so one more draw, or another order of tiles, changes everything
 * that follows it.
 */
#include "engine/render/Meadow.h"

#include "engine/core/Random.h"

namespace engine {
namespace {

/// In samples of the maps.
constexpr int kTile = 24;
// Tries, not plants: a tile gets at most 34, and fewer where `Choose` returns null.
constexpr int kTriesPerTile = 34;

void AddLeaf(Mesh& mesh, Vec3 a, Vec3 b, Vec3 c, Color color) {
    const auto first = static_cast<std::uint32_t>(mesh.points.size());
    mesh.points.insert(mesh.points.end(), {a, b, c});
    mesh.faces.push_back({{first, first + 1, first + 2}, color});
}

/// Three blades that lean back, so that they catch the light and face the camera.
Mesh Tuft(Color color) {
    Mesh mesh;
    for (const float lean : {-1.0f, 0.0f, 1.0f}) {
        const float x = lean * 0.07f;
        const float height = lean == 0 ? 0.24f : 0.17f;
        AddLeaf(mesh, {x - 0.05f, 0, 0}, {x + lean * 0.1f, height, height * 0.7f}, {x + 0.05f, 0, 0}, color);
    }
    return mesh;
}

Polygon Pentagon(float radius) {
    Polygon outline;
    for (int i = 0; i < 5; ++i) {
        // The sign of the angle decides which way the outline runs, and `Triangulate` finds ears
        // only in one that runs counter-clockwise.
        const Vec3 point = Yaw(-72.0f * static_cast<float>(i)) * kForward * radius;
        outline.emplace_back(point.x, point.z);
    }
    return outline;
}

Mesh Flower(Color petals) {
    Mesh mesh;
    mesh.AddLid(RingAt(Pentagon(0.1f), 0.06f), true, petals);
    // The heart lies 0.01 above the petals, since two lids at one height would fight over the same
    // pixels.
    mesh.AddLid(RingAt(Pentagon(0.04f), 0.07f), true, {1, 0.76f, 0.2f, 1});
    return mesh;
}

Mesh Pebble(Color color) {
    Mesh mesh;
    mesh.AddWalls({RingAt(Pentagon(0.11f), 0), RingAt(Pentagon(0.06f), 0.06f)}, color);
    mesh.AddLid(RingAt(Pentagon(0.06f), 0.06f), true, color);
    return mesh;
}

class Sower {
public:
    Sower(const Terrain::Style& style, const Terrain::Maps& maps)
        : maps(maps),
          rim(style.rim),
          darkTuft(Tuft(Mix(style.grass, {0.05f, 0.35f, 0.15f, 1}, 0.22f))),
          lightTuft(Tuft(Mix(style.grassLight, {1, 1, 0.6f, 1}, 0.3f))),
          flower(Flower({1, 0.99f, 0.94f, 1})),
          pebble(Pebble(Mix(style.sand, {0.6f, 0.5f, 0.42f, 1}, 0.35f))) {}

    Mesh Tile(glm::ivec2 corner) {
        Mesh tile;
        for (int i = 0; i < kTriesPerTile; ++i) {
            // Drawn in a statement of its own because C++ leaves the order of arguments open: two
            // draws in one call could swap x and y between compilers.
            const float x = random.Range(0, kTile);
            const Vec2 sample = Vec2(corner) + Vec2(x, random.Range(0, kTile));
            if (const Mesh* plant = Choose(sample)) {
                const Vec2 place = maps.area.position + maps.area.size * sample / Vec2(maps.size);
                const Quat turn = Yaw(random.Range(-25, 25));
                tile.Append(*plant, Compose(AtHeight(place, 0), turn, Vec3(random.Range(0.75f, 1.3f))));
            }
        }
        tile.UpdateBounds();
        return tile;
    }

private:
    const Mesh* Choose(glm::ivec2 sample) {
        // Tiles at the far edges can hang over the maps: at a width of 100 the last one starts at
        // 96 and reaches past sample 99.
        if (sample.x >= maps.size.x || sample.y >= maps.size.y) return nullptr;
        const std::size_t index = sample.y * maps.size.x + sample.x;
        const float inland = -maps.ground[index].x;
        const float lushness = maps.ground[index].y;
        const float roll = random.Value();
        if (inland < 0.3f || maps.ground[index].w < 0) return nullptr;
        // Bands run inland from the shore. With a rim of 2, pebbles lie from 0.3 to 1.4, nothing
        // grows from there to 2.8, and plants follow. The paint map makes the same three steps at
        // -0.3 and 0.4.
        if (inland < rim - 0.6f || maps.paint[index].w < -0.3f) return roll < 0.35f ? &pebble : nullptr;
        if (inland < rim + 0.8f || maps.paint[index].w < 0.4f) return nullptr;
        if (lushness > 0.25f && roll < 0.45f) return &flower;
        // On lush ground a roll below 0.45 has already given a flower, so dark tufts get 0.45 to
        // 0.75; elsewhere they get all below 0.75.
        return roll < 0.75f ? &darkTuft : &lightTuft;
    }

    // Only a reference, so the maps must outlive the sower.
    const Terrain::Maps& maps;
    float rim;
    Mesh darkTuft;
    Mesh lightTuft;
    Mesh flower;
    Mesh pebble;
    Random random{1};
};

}  // namespace

std::vector<Mesh> GrowMeadow(const Terrain& terrain, const Terrain::Maps& maps) {
    Sower sower(terrain.style, maps);
    std::vector<Mesh> tiles;
    for (int y = 0; y < maps.size.y; y += kTile) {
        for (int x = 0; x < maps.size.x; x += kTile) {
            // Empty tiles are left out, so an index in the result says nothing about a tile's
            // place.
            if (Mesh tile = sower.Tile({x, y}); !tile.faces.empty()) tiles.push_back(std::move(tile));
        }
    }
    return tiles;
}

}  // namespace engine
