/*
 * Declares the single call that registers gathering's types with the engine.
 */
#pragma once

namespace engine {
class Types;
}

namespace gathering {

void Register(engine::Types& types);

}  // namespace gathering
