#include "agents/Register.h"

#include "engine/data/Types.h"

namespace agents {

void Register(engine::Types&) {}

}  // namespace agents
