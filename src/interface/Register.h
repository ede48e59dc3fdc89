/*
 * Declares the single call that registers the interface's types with the engine.
 */
#pragma once

namespace engine {
class Types;
}

namespace interface {

void Register(engine::Types& types);

}  // namespace interface
