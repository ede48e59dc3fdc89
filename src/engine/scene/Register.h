#pragma once

namespace engine {

class Types;
void RegisterScene(Types& types);

}  // namespace engine
