/*
 * Turns billboards and overlay items into textured quads and draws them with one shader. `Prepare`
 * lays everything out and uploads two batches, so it must come before `DrawBillboards` and
 * `DrawOverlay`, which only set state and draw. Each `Add` breaks its item down into `Quad`s, and
 * the last overload appends their corners to `vertices`, using the current `screen` and `depth`.
 * The shader rounds boxes and sharpens letters by distance, and copies icons from the atlas.
 */
#include "engine/platform/OverlayPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Font.h"

namespace engine {
namespace {

using Attribute = gl::Triangles::Attribute;

// Has to match `Vertex` and the shader's locations in order and size: 12 + 8 + 16 + 8 + 4 + 4 = 52
// bytes.
constexpr std::initializer_list<Attribute> kLayout{Attribute::Float3, Attribute::Float2, Attribute::Float4,
                                                   Attribute::Float2, Attribute::Bytes,  Attribute::Bytes};
// The kinds travel as floats in `style.x`; the fragment shader tells them apart at 0.5 and 1.5.
constexpr float kBox = 0;
constexpr float kLetter = 1;
constexpr float kIcon = 2;

// Colours are multiplied by their alpha here, as the blending of `gl::Begin` expects. `color` is
// interpolated to make the gradient, while the flat values are equal at all corners of a quad.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec2 inPlace;
layout(location = 2) in vec4 inShape;
layout(location = 3) in vec2 inStyle;
layout(location = 4) in vec4 inColor;
layout(location = 5) in vec4 inOutlineColor;
out vec2 place;
out vec4 color;
flat out vec4 shape, outlineColor;
flat out vec2 style;
void main() {
    gl_Position = vec4(inPosition, 1.0);
    place = inPlace;
    shape = inShape;
    style = inStyle;
    color = vec4(inColor.rgb, 1.0) * inColor.a;
    outlineColor = vec4(inOutlineColor.rgb, 1.0) * inOutlineColor.a;
}
)";

// For a box, `outside` is the distance to the rounded edge, negative within. With half size (50,
// 20) and radius 5, the place (50, 0) gives corner (5, -15) and 5 + 0 - 5 = 0, where the cover is
// one half. For a letter, the texel's alpha serves as the distance, growing inwards.
constexpr std::string_view kFragmentShader = R"(
uniform sampler2D atlas;
in vec2 place;
in vec4 color;
flat in vec4 shape, outlineColor;
flat in vec2 style;
out vec4 result;
float Cover(float outside) { return smoothstep(0.0, 1.0, 0.5 - outside * style.y); }
void main() {
    if (style.x < 0.5) {
        vec2 corner = abs(place) - shape.xy + shape.z;
        float outside = length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - shape.z;
        result = mix(outlineColor, color, shape.w > 0.0 ? Cover(outside + shape.w) : 1.0) * Cover(outside);
    } else {
        vec4 texel = textureLod(atlas, place, 0.0);
        result = style.x < 1.5 ? color * Cover(shape.x - texel.a) : color * texel;
    }
}
)";

/// Pixels over which a sharp edge fades.
constexpr float kEdge = 1.4f;

// Used on a quad and on its atlas places alike, so a partly filled icon is cut off, not squeezed.
Rect LeftPart(Rect rect, float share) {
    rect.size.x *= Clamp01(share);
    return rect;
}

Rect InAtlas(const Rect& texels) {
    return {texels.position / Vec2(Atlas::kSide), texels.size / Vec2(Atlas::kSide)};
}

}  // namespace

OverlayPainter::OverlayPainter(Atlas::Photographer photographer, int& drawCalls)
    : atlas(std::move(photographer)),
      program({kVertexShader}, {kFragmentShader}),
      billboards(kLayout, drawCalls),
      foreground(kLayout, drawCalls) {}

void OverlayPainter::Prepare(const DrawList& list, const Overlay& overlay) {
    // Must be set before `Lay`, which divides by it.
    screen = list.viewpoint.size;
    Lay(list, overlay);
    // Clearing the atlas makes the places already written into the vertices worthless, so
    // everything is laid out afresh.
    if (atlas.ClearIfFull()) Lay(list, overlay);
}

void OverlayPainter::DrawBillboards() const {
    Draw(billboards, gl::Pass::Depth::Nearer);
}

void OverlayPainter::DrawOverlay() const {
    Draw(foreground, gl::Pass::Depth::Any);
}

void OverlayPainter::Lay(const DrawList& list, const Overlay& overlay) {
    const auto add = [this](const auto& item) { Add(item); };
    const Viewpoint& view = list.viewpoint;
    std::vector<DrawList::Billboard> farFirst = list.billboards;
    // Blended quads write no depth, so the farther ones must be drawn first. The stable sort keeps
    // the list's order among equals.
    std::ranges::stable_sort(farFirst, std::greater(), &DrawList::Billboard::depth);
    vertices.clear();
    for (const DrawList::Billboard& billboard : farFirst) {
        // Items at or behind the near plane are held just beyond it, which also keeps the division
        // below away from zero.
        const float metres = std::max(billboard.depth, view.nearest * 1.01f);
        // The depth a perspective projection gives. With planes at 0.1 and 100, a distance of 0.1
        // maps to -1, 1 to about 0.8 and 100 to 1.
        depth = (view.farthest + view.nearest - 2 * view.farthest * view.nearest / metres) /
                (view.farthest - view.nearest);
        std::visit(add, billboard.item);
    }
    billboards.Load(vertices);

    vertices.clear();
    // The overlay is drawn without a depth test, so its order in the list decides what lies on
    // top.
    depth = 0;
    for (const Overlay::Item& item : overlay.Items()) std::visit(add, item);
    foreground.Load(vertices);
}

void OverlayPainter::Add(const OverlayBox& box) {
    const Vec2 half = box.rect.size / 2.0f;
    if (box.fill <= 0 || half.x <= 0 || half.y <= 0) return;
    // A larger radius would make the corners overlap.
    const float radius = std::min({box.radius, half.x, half.y});
    const auto add = [&](Vec2 offset, float fade, const Color& top, const Color& bottom, float outline) {
        // The edge fades over `fade` pixels, half of them outside the box, so the quad grows by
        // that half. The pivot stays at the middle of the whole box, even when `fill` cuts it
        // short.
        const Vec2 reach = half + fade / 2;
        const Rect places = LeftPart({-reach, 2.0f * reach}, box.fill);
        const Vec2 middle = box.rect.Center() + offset;
        Add(Quad{{middle + places.position, places.size},
                 places,
                 Channels(top),
                 Channels(bottom),
                 {.shape = {half, radius, outline},
                  .style = {kBox, 1 / fade},
                  .outlineColor = ToPixel(Channels(box.outlineColor))},
                 middle,
                 box.rotation});
    };
    // Goes first, to lie beneath the box. A blur of 4 fades over 1.4 + 8 = 9.4 pixels.
    if (box.shadowColor.a > 0)
        add(box.shadowOffset, kEdge + 2 * box.shadowBlur, box.shadowColor, box.shadowColor, 0);
    add({}, kEdge, box.color, box.bottomColor.value_or(box.color), box.outline);
}

void OverlayPainter::Add(const OverlayIcon& icon) {
    // Icons stay square and centred: a rect of 80x50 shows one of 50x50 with 15 pixels free on
    // either side.
    const float side = std::min(icon.rect.size.x, icon.rect.size.y);
    if (!icon.sprite || !(side > 0)) return;
    const Vec2 middle = icon.rect.Center();
    Add(Quad{LeftPart({middle - side / 2, Vec2(side)}, icon.fill),
             LeftPart(InAtlas(atlas.Find(*icon.sprite, side)), icon.fill),
             Channels(icon.tint),
             Channels(icon.tint),
             {.style = {kIcon, 0}}});
}

// Layers from back to front: the dropped copy, the outline, then the letters themselves.
void OverlayPainter::Add(const OverlayText& text) {
    if (text.size <= 0) return;
    if (text.outlineColor.a > 0) {
        if (text.drop != 0) AddLetters(text, text.outlineColor, text.outline, text.drop);
        if (text.outline > 0) AddLetters(text, text.outlineColor, text.outline, 0);
    }
    AddLetters(text, text.color, 0, 0);
}

void OverlayPainter::AddLetters(const OverlayText& text, const Color& color, float grow, float drop) {
    const float scale = text.size / Font::kGlyphEm;
    const float pixelsPerUnit = 2 * Font::kGlyphReach * scale;
    // The glyph's own edge lies at 0.5, and growing lowers it: 2 pixels at 8 per unit give 0.25.
    // The lower bound keeps texels with an alpha of 0 fully clear.
    const float edge = std::max(0.5f - grow / pixelsPerUnit, 0.02f + kEdge / 2 / pixelsPerUnit);
    const Vertex shared{.shape = {edge, 0, 0, 0}, .style = {kLetter, pixelsPerUnit / kEdge}};
    const float align = text.align == TextAlign::Left ? 0 : text.align == TextAlign::Center ? 0.5f : 1;

    const auto breaks = static_cast<float>(std::ranges::count(text.text, '\n'));
    // Centres the block by the height of its capitals: each line break lifts the first baseline by
    // half a line.
    Vec2 pen(
        0, text.rect.Center().y + (breaks * Font::kLineHeight - Font::kCapitalHeight) * text.size / 2 - drop);
    for (std::size_t start = 0; start < text.text.size();) {
        // Without a further break `find` returns npos, and `substr` stops at the end. For "ab\ncd"
        // the starts are 0 and 3, then 6 ends the loop.
        const std::string_view line =
            std::string_view(text.text).substr(start, text.text.find('\n', start) - start);
        pen.x = text.rect.position.x + (text.rect.size.x - Font::Measure(line, text.size).x) * align;
        for (const char32_t code : Font::Letters(line)) {
            const Atlas::Letter& letter = atlas.Find(code);
            Add(Quad{{pen + (letter.offset + 0.5f) * scale, letter.texels.size * scale},
                     InAtlas(letter.texels),
                     Channels(color),
                     Channels(color),
                     shared});
            pen.x += Font::Advance(code) * text.size;
        }
        pen.y -= Font::kLineHeight * text.size;
        start += line.size() + 1;
    }
}

void OverlayPainter::Add(const Quad& quad) {
    const Vec2 right(std::cos(glm::radians(quad.rotation)), std::sin(glm::radians(quad.rotation)));
    const Vec2 up(-right.y, right.x);
    // Two triangles sharing a diagonal, six vertices in all, since the batches are loaded without
    // indices.
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(0, 1)}) {
        const Vec2 arm = quad.rect.position + quad.rect.size * corner - quad.pivot;
        Vertex& vertex = vertices.emplace_back(quad.shared);
        // Pixels become clip coordinates: on an 800x600 screen (400, 300) lands at (0, 0). A
        // positive rotation turns anticlockwise.
        vertex.position = {(quad.pivot + right * arm.x + up * arm.y) / screen * 2.0f - 1.0f, depth};
        vertex.place = quad.places.position + quad.places.size * corner;
        vertex.color = ToPixel(corner.y > 0 ? quad.topColor : quad.bottomColor);
    }
}

void OverlayPainter::Draw(const gl::Triangles& triangles, gl::Pass::Depth test) const {
    gl::Begin({.depth = test, .writesDepth = false, .blends = true});
    program.Use();
    // The shader's `atlas` is never set, and a sampler starts out at unit 0.
    atlas.Bind(0);
    triangles.Draw();
}

}  // namespace engine
