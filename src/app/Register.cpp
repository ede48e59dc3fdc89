/*
 * Collects the type registrations of all modules in one call, the engine's first and then the
 * game's from the framework up to the interface. A new module has to be added here before data can
 * name its types.
 */
#include "app/Register.h"

#include "agents/Register.h"
#include "buildings/Register.h"
#include "engine/animation/Register.h"
#include "engine/data/Types.h"
#include "engine/graph/Register.h"
#include "engine/input/Register.h"
#include "engine/navigation/Register.h"
#include "engine/physics/Register.h"
#include "engine/render/Register.h"
#include "engine/scene/Register.h"
#include "engine/services/Register.h"
#include "engine/ui/Register.h"
#include "framework/Register.h"
#include "gathering/Register.h"
#include "interface/Register.h"

namespace app {

void RegisterTypes() {
    // The list belongs to the current runtime, so one has to exist before this call; Play creates
    // it just before.
    auto& types = engine::Slot<engine::Types>();
    engine::RegisterScene(types);
    engine::RegisterGraph(types);
    engine::RegisterServices(types);
    engine::RegisterRender(types);
    engine::RegisterInput(types);
    engine::RegisterPhysics(types);
    engine::RegisterNavigation(types);
    engine::RegisterAnimation(types);
    engine::RegisterUi(types);
    framework::Register(types);
    gathering::Register(types);
    buildings::Register(types);
    agents::Register(types);
    interface::Register(types);
}

}  // namespace app
