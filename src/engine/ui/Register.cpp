#include "engine/ui/Register.h"

#include "engine/data/Types.h"

namespace engine {

void RegisterUi(Types&) {}

}  // namespace engine
