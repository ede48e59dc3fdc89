/*
 * Declares the call that hands the framework's types to the engine.
 */
#pragma once

namespace engine {
class Types;
}

namespace framework {

void Register(engine::Types& types);

}  // namespace framework
