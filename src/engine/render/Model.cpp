/*
 * Turns a JSON tree of parts into one mesh by recursion. `BuildPart` gets its raw geometry from
 * `BuildContent`, which loads a model, builds a shape or calls `BuildPart` for each inner part,
 * and then recolours, varies, jitters, places, repeats and mirrors it in that order. Colour and
 * seed pass down as defaults that a part can override. The bounds are computed once, when the
 * whole tree is done.
 */
#include "engine/render/Model.h"

#include <algorithm>

#include "engine/data/Schema.h"
#include "engine/render/Shapes.h"

namespace engine {
namespace {

/// Repeats within repeats multiply, so a slip of the pen could otherwise take all memory.
constexpr std::size_t kMostFaces = 200'000;

Mesh BuildPart(const Json& part, Color color, int seed);

void Add(Mesh& mesh, const Mesh& more, const Mat4& transform, const Json& place) {
    // Tested before anything is appended, so an oversized result fails without first taking the
    // memory.
    if (mesh.faces.size() + more.faces.size() > kMostFaces)
        place.Fail("this makes more than {} triangles", kMostFaces);
    mesh.Append(more, transform);
}

Mesh BuildContent(const Json& part, Color color, int seed) {
    const Json* model = part.Find("model");
    const Json* parts = part.Find("parts");
    // Each comparison counts as 0 or 1, so both a part with none of the keys and one with two of
    // them fail.
    if ((model != nullptr) + (parts != nullptr) + (part.Find("shape") != nullptr) != 1) {
        part.Fail(R"(a part needs one of "shape", "model" and "parts")");
    }
    // Returns a copy, so later steps leave the shared asset alone. The model keeps its own
    // colours: `color` is not applied here.
    if (model) return LoadAsset<Model>(*model)->Geometry();

    Mesh mesh;
    if (parts) {
        for (const Json& inner : parts->AsArray()) {
            // Gives each inner part a seed of its own: from 1 come 38, then 1185. The remainder
            // keeps the product well within an int.
            seed = (seed * 31 + 7) % 65521;
            Add(mesh, BuildPart(inner, color, seed), Mat4(1), inner);
        }
    } else {
        mesh = BuildShape(part);
        for (Mesh::Face& face : mesh.faces) face.color = color;
    }
    return mesh;
}

void Recolor(Mesh& mesh, const Json& changes) {
    using Change = std::pair<Color, Color>;
    std::vector<Change> table;
    for (const auto& [from, to] : changes.AsObject())
        table.emplace_back(Read<Color>(Json(from).PlacedAt(to)), Read<Color>(to));
    for (Mesh::Face& face : mesh.faces) {
        // Each face is looked up once by its old colour, so a table that maps red to blue and blue
        // to red swaps them. Only exact matches count.
        if (const auto change = std::ranges::find(table, face.color, &Change::first); change != table.end()) {
            face.color = change->second;
        }
    }
}

Mesh Repeated(const Mesh& one, const Json& repeat) {
    constexpr int kMostCopies = 1000;
    repeat.AllowOnly({"count", "step", "turn"});
    const int count = repeat.At("count").AsInt();
    if (count < 1 || count > kMostCopies) repeat.Fail("\"count\" must be from 1 to {}", kMostCopies);
    const Vec3 step = Read(repeat, "step", Vec3());
    const Quat turn = Read(repeat, "turn", Quat());

    Mesh all;
    Quat rotation;
    for (int i = 0; i < count; ++i, rotation = turn * rotation) {
        // The step is not turned along with the copies: with a step of (1, 0, 0) and a turn of 30
        // degrees, the third copy stands at (2, 0, 0), turned by 60. The first stays as it is.
        Add(all, one, Compose(step * static_cast<float>(i), rotation, Vec3(1)), repeat);
    }
    return all;
}

Mesh BuildPart(const Json& part, Color color, int seed) {
    part.AllowOnly({"shape",   "model", "parts",  "at",   "turn",    "scale",  "mirror", "repeat", "color",
                    "recolor", "glow",  "jitter", "vary", "seed",    "size",   "center", "bevel",  "taper",
                    "sides",   "rings", "rough",  "hole", "outline", "height", "view",   "rim"});
    seed = Read(part, "seed", seed) % 65521;
    Mesh content = BuildContent(part, Read(part, "color", color), seed);
    if (const Json* changes = part.Find("recolor")) Recolor(content, *changes);
    // Must come before the jitter, which tilts the triangles of a flat side apart, so that they
    // would get different shades.
    if (const Json* amount = part.Find("vary")) content.Vary(amount->AsFloat(), seed);
    if (const Json* metres = part.Find("jitter")) content.Jitter(metres->AsFloat(), seed);
    if (Read(part, "glow", false)) {
        for (Mesh::Face& face : content.faces) face.glows = true;
    }

    Mesh mesh;
    mesh.Append(content,
                Compose(Read(part, "at", Vec3()), Read(part, "turn", Quat()), Read(part, "scale", Vec3(1))));
    // The copies are made of the placed part, so a turn swings them around the parent's origin: a
    // part set off by "at" forms a ring.
    if (const Json* repeat = part.Find("repeat")) mesh = Repeated(mesh, *repeat);
    // Keeps the original and adds its reflection across x = 0. `Append` needs a separate copy to
    // read from while this mesh grows.
    if (Read(part, "mirror", false)) Add(mesh, Mesh(mesh), Compose({}, {}, {-1, 1, 1}), part);
    return mesh;
}

}  // namespace

void Decode(const Json& json, Model& out) {
    out.mesh = BuildMesh(json);
}

Mesh BuildMesh(const Json& model) {
    Mesh mesh = BuildPart(model, kWhite, 1);
    mesh.UpdateBounds();
    return mesh;
}

}  // namespace engine
