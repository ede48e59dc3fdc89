/*
 * Adds the joystick and the touch screen to the given type registry.
 */
#include "engine/input/Register.h"

#include "engine/data/Types.h"
#include "engine/input/Joystick.h"
#include "engine/input/Touch.h"

namespace engine {

void RegisterInput(Types& types) {
    types.Add<Joystick>();
    types.Add<Touch>();
}

}  // namespace engine
