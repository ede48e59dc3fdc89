#pragma once

#include <vector>

#include "engine/platform/Atlas.h"
#include "engine/render/DrawList.h"

namespace engine {

/// Draws boxes, icons and text in two draw calls: one among the solids, and one over them.
class OverlayPainter {
public:
    OverlayPainter(Atlas::Photographer photographer, int& drawCalls);

    /// Comes before the frame's drawing, because new icons are drawn on the way.
    void Prepare(const DrawList& list, const Overlay& overlay);
    void DrawBillboards() const;
    void DrawOverlay() const;

private:
    struct Vertex {
        Vec3 position;
        /// In a box, pixels from its middle; otherwise the place in the atlas.
        Vec2 place;
        /// For a box: half its size, its radius and its outline. For a letter: the distance that counts as
        /// its edge.
        Vec4 shape;
        /// The kind of thing, and by how much its cover changes for each unit of distance.
        Vec2 style;
        Pixel color;
        Pixel outlineColor;
    };
    /// Turned about `pivot` by `rotation` degrees.
    struct Quad {
        Rect rect;
        Rect places;
        Vec4 topColor;
        Vec4 bottomColor;
        Vertex shared;
        Vec2 pivot{};
        float rotation = 0;
    };

    void Lay(const DrawList& list, const Overlay& overlay);
    void Add(const OverlayBox& box);
    void Add(const OverlayIcon& icon);
    void Add(const OverlayText& text);
    void AddLetters(const OverlayText& text, const Color& color, float grow, float drop);
    void Add(const Quad& quad);
    void Draw(const gl::Triangles& triangles, gl::Pass::Depth test) const;

    Atlas atlas;
    gl::Program program;
    gl::Triangles billboards;
    gl::Triangles foreground;

    std::vector<Vertex> vertices;
    Vec2 screen;
    float depth = 0;  ///< Of the item in hand, from -1 to 1.
};

}  // namespace engine
