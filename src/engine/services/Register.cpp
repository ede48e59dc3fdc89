#include "engine/services/Register.h"

#include "engine/data/Types.h"

namespace engine {

void RegisterServices(Types&) {}

}  // namespace engine
