#include "gathering/Register.h"

#include "engine/data/Types.h"
#include "gathering/influence/Influence.h"
#include "gathering/persistence/Persistency.h"
#include "gathering/persistence/Persistent.h"
#include "gathering/resources/Resource.h"

namespace gathering {

namespace {

void RegisterResources(engine::Types& types) {
    types.Add<IResource>();
    types.Add<Resource>();
    types.AddVariableType<engine::Asset<Resource>>("Resource");
}

void RegisterInfluence(engine::Types& types) {
    types.Add<IInfluencer>();
    types.Add<IInteractable>();
    types.Add<InfluenceData>();
}

void RegisterPersistence(engine::Types& types) {
    types.Add<Persistency>();
    types.Add<Persistent>();
    types.Add<PersistentWithId>();
}

}  // namespace

void Register(engine::Types& types) {
    RegisterResources(types);
    RegisterInfluence(types);
    RegisterPersistence(types);
}

}  // namespace gathering
