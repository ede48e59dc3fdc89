#include "engine/input/Register.h"

#include "engine/data/Types.h"
#include "engine/input/Joystick.h"

namespace engine {

void RegisterInput(Types& types) {
    types.Add<Joystick>();
}

}  // namespace engine
