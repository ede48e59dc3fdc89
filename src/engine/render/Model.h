#pragma once

#include "engine/data/Asset.h"
#include "engine/render/Mesh.h"

namespace engine {

class Json;

/// A static mesh that data composes of simple shapes; docs/models.md gives the format.
class Model final : public DataAsset {
public:
    const Mesh& Geometry() const { return mesh; }

    friend void Decode(const Json& json, Model& out);

private:
    Mesh mesh;
};

/// The mesh of a model, or of one of its parts.
Mesh BuildMesh(const Json& model);

}  // namespace engine
