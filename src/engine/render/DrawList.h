#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Overlay.h"
#include "engine/render/Viewpoint.h"

namespace engine {

struct Mesh;
class Terrain;

/// How one mesh is drawn. A colour without alpha switches its effect off.
struct Look {
    static constexpr float kUncut = 1e6f;

    /// Multiplies the mesh's colours; an alpha below 1 makes it translucent.
    Color tint = kWhite;
    /// Replaces the mesh's colours as far as its alpha says, but keeps some of their light and dark.
    Color coat;
    Color outline;
    /// Where something else hides the mesh, it shows through faintly, in its own shading coated with this
    /// colour as far as its alpha says.
    Color silhouette;
    /// What lies more than this many metres above the mesh's origin is only a pale ghost.
    float cutoutHeight = kUncut;
    bool unlit = false;
    bool castsShadow = true;
};

/// The light in one picture. With these defaults, level ground in the sun shows its own colour.
struct Daylight {
    /// The way the light travels.
    Vec3 sunDirection{0.557f, -0.766f, 0.321f};
    Color sun{0.4f, 0.38f, 0.33f, 1};
    Color ambient{0.69f, 0.71f, 0.75f, 1};
    /// Also the background.
    Color fog{0.72f, 0.89f, 0.95f, 1};
    /// Metres from the viewpoint.
    float fogStart = 45;
    float fogEnd = 260;
};

/// All that one picture of the world shows. It points into the game, so it is good for one frame only.
struct DrawList {
    struct Solid {
        const Mesh* mesh;
        Mat4 transform;
        Look look;
        bool inView;  ///< Otherwise only its shadow is.
    };
    /// Flat things among the solids, hidden by whatever is nearer than `depth` metres.
    struct Billboard {
        Overlay::Item item;
        float depth;
    };

    DrawList(const Viewpoint& viewpoint, const Daylight& daylight)
        : viewpoint(viewpoint), frustum(viewpoint), daylight(daylight) {}

    /// Cheap enough for hundreds of particles: all meshes share a few draw calls, and unseen ones are
    /// skipped.
    void Add(const Mesh& mesh, const Mat4& transform, const Look& look = {});
    /// Whether something in these bounds, or its shadow, may be in the picture.
    bool Concerns(const Bounds& bounds) const;

    const Viewpoint viewpoint;
    const Frustum frustum;
    const Daylight daylight;
    /// Moves the water.
    double time = 0;
    /// In pixels.
    float outlineWidth = 3;
    const Terrain* terrain = nullptr;
    std::vector<Solid> solids;
    std::vector<Billboard> billboards;
};

}  // namespace engine
