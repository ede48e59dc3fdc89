/*
 * Declares the function that receives the engine's `Types` for this module.
 */
#pragma once

namespace engine {
class Types;
}

namespace buildings {

void Register(engine::Types& types);

}  // namespace buildings
