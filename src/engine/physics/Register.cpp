/*
 * Makes the physics components known to the type registry, and ForceMode as a variable type under
 * its name. ContactRelay is not among them, as it is added from code on demand.
 */
#include "engine/physics/Register.h"

#include "engine/data/Types.h"
#include "engine/physics/Collider.h"
#include "engine/physics/IslandCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Sensor.h"

namespace engine {

void RegisterPhysics(Types& types) {
    types.Add<Rigidbody>();
    types.Add<Collider>();
    types.Add<BoxCollider>();
    types.Add<SphereCollider>();
    types.Add<CapsuleCollider>();
    types.Add<MeshCollider>();
    types.Add<IslandCollider>();
    types.Add<Sensor>();
    types.Add<RangeSensor>();
    types.Add<RaySensor>();

    types.AddVariableType<ForceMode>("ForceMode");
}

}  // namespace engine
