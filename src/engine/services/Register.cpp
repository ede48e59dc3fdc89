/*
 * Registers the described service type `Larkspan` with the `Types` it is given.
 */
#include "engine/services/Register.h"

#include "engine/data/Types.h"
#include "engine/services/Larkspan.h"

namespace engine {

void RegisterServices(Types& types) {
    types.Add<Larkspan>();
}

}  // namespace engine
