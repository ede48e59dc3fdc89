#pragma once

#include "engine/data/Json.h"

namespace engine {

/// Writes an object of a scene or template out in full: "extends", "with", "copies", "scatter" and the
/// shorthand keys are replaced by what they stand for. ARCHITECTURE.md describes them.
Json Expand(const Json& object);

}  // namespace engine
