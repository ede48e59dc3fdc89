#pragma once

namespace engine {

class Types;
void RegisterServices(Types& types);

}  // namespace engine
