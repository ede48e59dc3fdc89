#pragma once

#include "engine/data/Asset.h"
#include "engine/render/Mesh.h"

namespace engine {

class Json;
struct DrawList;

/// A square icon: the outlined picture of a model. Every model's name is also a sprite's. A "view" beside the
/// model's parts gives the Euler angles that it is seen under; [0, 0, 0] looks straight at its -z side.
class Sprite final : public DataAsset {
public:
    DrawList Portrait(float pixels) const;

    friend void Decode(const Json& json, Sprite& out);

private:
    Mesh mesh;
    Quat view;
    float outlineWidth = 0;  ///< "rim" in data, as a share of the side. A large picture wants a finer one.
};

}  // namespace engine
