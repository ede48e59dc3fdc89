/*
 * Declares the module's one registration call; a forward declaration of engine::Types suffices.
 */
#pragma once

namespace engine {
class Types;
}

namespace agents {

void Register(engine::Types& types);

}  // namespace agents
