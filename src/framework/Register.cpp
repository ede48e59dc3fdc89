#include "framework/Register.h"

#include "engine/data/Types.h"

namespace framework {

void Register(engine::Types&) {}

}  // namespace framework
