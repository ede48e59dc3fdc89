#include "engine/animation/Register.h"

#include "engine/data/Types.h"

namespace engine {

void RegisterAnimation(Types&) {}

}  // namespace engine
