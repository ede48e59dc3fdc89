#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/render/Polygon.h"

namespace engine {

template <class T>
class Schema;

/// Level land at y = 0 in an endless sea, as drawing needs it. It does not change once it has been drawn.
class Terrain final : public Tracked {
public:
    static constexpr float kWaterLevel = -0.45f;
    /// Metres from the shore outline down the beach to the water.
    static constexpr float kBeachWidth = 1.2f;

    struct Style {
        static void Describe(Schema<Style>& schema);

        /// Metres of sand between the grass and the shore outline.
        float rim = 1.5f;
        Color grass{0.49f, 0.78f, 0.31f, 1};
        Color grassLight{0.56f, 0.83f, 0.34f, 1};
        Color sand{0.98f, 0.89f, 0.64f, 1};
        Color shallows{0.38f, 0.89f, 0.85f, 1};
        Color sea{0.11f, 0.63f, 0.83f, 1};
    };

    /// Colour on the ground: inside a closed outline, or along an open line of some width.
    struct Paint {
        std::vector<Vec2> points;
        bool closed = true;
        float width = 0;
        Color color;
    };

    /// Samples over the ground, row by row along +z. Distances are metres, and negative inside.
    struct Maps {
        Rect area;
        glm::ivec2 size;
        /// The distance to the shore; broad noise; fine noise; the distance to a cliff.
        std::vector<Vec4> ground;
        /// The colour of the nearest paint, and the distance to it.
        std::vector<Vec4> paint;
    };
    Maps Bake() const;

    std::vector<Polygon> shores;
    std::vector<Polygon> cliffs;
    std::vector<Paint> paints;
    Style style;
};

}  // namespace engine
