#include "buildings/Register.h"

#include "engine/data/Types.h"

namespace buildings {

void Register(engine::Types&) {}

}  // namespace buildings
