#include "engine/render/Register.h"

#include "engine/data/Types.h"

namespace engine {

void RegisterRender(Types&) {}

}  // namespace engine
