#pragma once

namespace engine {

class Types;
void RegisterGraph(Types& types);

}  // namespace engine
