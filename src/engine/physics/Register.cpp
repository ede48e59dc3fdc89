#include "engine/physics/Register.h"

#include "engine/data/Types.h"

namespace engine {

void RegisterPhysics(Types&) {}

}  // namespace engine
