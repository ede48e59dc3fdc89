#pragma once

#include "engine/render/Mesh.h"

namespace engine {

class Json;

/// The white mesh of a model's part that has a "shape", standing on its origin.
Mesh BuildShape(const Json& part);

}  // namespace engine
