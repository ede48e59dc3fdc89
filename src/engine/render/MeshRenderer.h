#pragma once

#include <vector>

#include "engine/render/Model.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Shows a model. An object's key "model" is short for one.
class MeshRenderer final : public Renderer {
public:
    static void Describe(Schema<MeshRenderer>& schema);

    /// In the object's own space.
    Bounds LocalBounds() const;
    Bounds WorldBounds() const override;
    /// The corners of the model's triangles in the object's own space, three by three.
    std::vector<Vec3> Triangles() const;

    void Draw(DrawList& list) const override;

private:
    Look CurrentLook() const;

    Asset<Model> model;
    bool castsShadow = true;
};

}  // namespace engine
