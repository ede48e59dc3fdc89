#pragma once

namespace engine {

class Types;
void RegisterUi(Types& types);

}  // namespace engine
