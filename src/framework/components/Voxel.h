#pragma once

#include "engine/data/Schema.h"
#include "engine/render/Renderer.h"

namespace framework {

/// Hands a renderer to graphs.
class Voxel final : public engine::Component {
public:
    static void Describe(engine::Schema<Voxel>& schema) {
        schema.Field("renderer", &Voxel::renderer);
        schema.Property("Renderer", &Voxel::Renderer);
    }

    engine::Renderer* Renderer() const { return renderer.Get(); }

private:
    engine::Handle<engine::Renderer> renderer;
};

}  // namespace framework
