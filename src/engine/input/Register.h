#pragma once

namespace engine {

class Types;
void RegisterInput(Types& types);

}  // namespace engine
