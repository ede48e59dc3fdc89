#include "engine/navigation/Register.h"

#include "engine/data/Types.h"

namespace engine {

void RegisterNavigation(Types&) {}

}  // namespace engine
