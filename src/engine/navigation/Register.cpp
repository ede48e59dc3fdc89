/*
 * Adds the navigation types, then the movement types, to the `Types` object that the caller passes
 * in, and keeps no state of its own.
 */
#include "engine/navigation/Register.h"

#include "engine/data/Types.h"
#include "engine/navigation/MovementTasks.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationSurface.h"

namespace engine {

void RegisterNavigation(Types& types) {
    types.Add<NavigationSurface>();
    types.Add<NavigationAgent>();
    types.Add<NavigationObstacle>();

    types.Add<Wander>();
    types.Add<Flee>();
    types.Add<Chase>();
    types.Add<CanSee>();
}

}  // namespace engine
