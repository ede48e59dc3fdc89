#include "engine/input/Register.h"

#include "engine/data/Types.h"

namespace engine {

void RegisterInput(Types&) {}

}  // namespace engine
