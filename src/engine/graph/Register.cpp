#include "engine/graph/Register.h"

#include "engine/data/Types.h"

namespace engine {

void RegisterGraph(Types&) {}

}  // namespace engine
