#pragma once

#include <optional>

#include "engine/core/Handle.h"
#include "engine/platform/Batches.h"
#include "engine/platform/Gl.h"
#include "engine/render/Mesh.h"

namespace engine {

/// Draws the solids, the terrain and the shadows of a draw list.
class WorldPainter {
public:
    explicit WorldPainter(int& drawCalls);

    /// Clears the target first, and leaves it bound.
    void Draw(const DrawList& list, const gl::Target& target);

private:
    /// What is kept of the terrain that was drawn last.
    struct Ground {
        Handle<const Terrain> terrain;
        Rect area;
        std::optional<gl::Texture> groundMap;
        std::optional<gl::Texture> paintMap;
        std::vector<Mesh> meadow;
    };

    void Gather(const DrawList& list);
    void DrawShadows(const DrawList& list);
    void LoadTerrain(const Terrain& terrain);
    void DrawTerrain(const DrawList& list);
    void DrawSilhouettes(const DrawList& list);
    void DrawMarks(const DrawList& list);
    void UseLit(const gl::Program& program, const DrawList& list) const;
    void DrawBatch(const Batches::Batch& batch, int copies = 1);

    gl::Program shadowProgram;
    gl::Program solidProgram;
    gl::Program landProgram;
    gl::Program waterProgram;
    gl::Program flatProgram;
    gl::Texture shadowMap;
    gl::Target shadowTarget;
    gl::Triangles casters;
    gl::Triangles streamed;
    gl::Triangles land;

    Batches batches;
    Ground ground;
    Mat4 toSun{1};
    float shadowTexel = 0;  ///< Metres.
};

}  // namespace engine
