#include "gathering/Register.h"

#include "engine/data/Types.h"

namespace gathering {

void Register(engine::Types&) {}

}  // namespace gathering
