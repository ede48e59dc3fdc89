#include "framework/Register.h"

#include "engine/data/Types.h"
#include "framework/state/GameStateObservables.h"
#include "framework/state/StartupHooks.h"

namespace framework {

void Register(engine::Types& types) {
    types.Add<GameStateObservables>();
    types.Add<KeepAcrossSceneLoads>();
    types.Add<SingletonSceneObject>();
    types.AddStartupHook(&LogController::SetupLogging);
    types.AddStartupHook(&AppStartCounter::Increment);
}

}  // namespace framework
