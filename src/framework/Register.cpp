/*
 * Hands the framework's types to the engine's type registry, followed by two startup hooks.
 * `Register` is the entry from outside: it adds most types itself and leaves the loading and
 * remote groups to two local helpers, which work on the same registry. No state is kept here, so a
 * second call would repeat every addition.
 */
#include "framework/Register.h"

#include "engine/data/Types.h"
#include "framework/blackboards/SaveLoadPersistentBlackboard.h"
#include "framework/components/CameraComponents.h"
#include "framework/components/Forces.h"
#include "framework/components/Removal.h"
#include "framework/components/SafeArea.h"
#include "framework/components/Voxel.h"
#include "framework/loading/FadeOutAction.h"
#include "framework/loading/GameStateLoaded.h"
#include "framework/loading/Loading.h"
#include "framework/loading/LoadingState.h"
#include "framework/nodes/Countdown.h"
#include "framework/nodes/TouchNodes.h"
#include "framework/remote/OrvelleRemoteConfig.h"
#include "framework/remote/RemoteConfigGates.h"
#include "framework/state/GameStateObservables.h"
#include "framework/state/StartupHooks.h"
#include "framework/widgets/CaptureCanvas.h"
#include "framework/widgets/LevelText.h"
#include "framework/widgets/SetupProgressBarStars.h"
#include "framework/widgets/TiltingIndicator.h"
#include "framework/zoning/Zoning.h"
#include "framework/zoning/ZoningComponents.h"

namespace framework {

namespace {

// `Add` takes the class as a template argument, so a new loading type needs its header among the
// includes as well as a line here.
void RegisterLoading(engine::Types& types) {
    types.Add<FadeOutAction>();
    types.Add<GameStateLoaded>();
    types.Add<Loading>();
    types.Add<LoadingState>();
    types.Add<SaveLoadPersistentBlackboard>();
}

void RegisterRemote(engine::Types& types) {
    types.Add<LoadRemoteGlobalBlackboardWithDefaultSettings>();
    // A class of its own, not a mode of the one above, so each of the two needs its own line.
    types.Add<LoadRemoteGlobalBlackboardWithDefaultSettingsWithoutType>();
    types.Add<OnAllOrvelleRemoteConfigsCompleted>();
    types.Add<OnAllRemoteConfigsCompleted>();
    types.Add<OrvelleRemoteConfig>();
}

}  // namespace

void Register(engine::Types& types) {
    types.Add<Countdown>();
    types.Add<FingerDown>();
    types.Add<FingerUp>();
    types.Add<JoystickMovement>();
    types.Add<MovementDirection>();
    types.Add<Tap>();
    types.Add<CaptureCanvas>();
    types.Add<LevelText>();
    types.Add<SetupProgressBarStars>();
    types.Add<TiltingIndicator>();
    types.Add<PropActivator>();
    types.Add<ZonedProp>();
    types.Add<Zoning>();
    types.Add<ZoningApplier>();

    RegisterLoading(types);
    RegisterRemote(types);
    types.Add<GameStateObservables>();
    types.Add<KeepAcrossSceneLoads>();
    types.Add<SingletonSceneObject>();

    types.Add<Bump>();
    types.Add<CameraFollowOffsetFromBlackboard>();
    types.Add<CameraTouchAxisProvider>();
    types.Add<DestroySelf>();
    types.Add<QuadraticDrag>();
    types.Add<SafeArea>();
    types.Add<UnspawnObject>();
    types.Add<Voxel>();

    // Both hooks are handed over as function pointers rather than called here, the logging one
    // ahead of the counter.
    types.AddStartupHook(&LogController::SetupLogging);
    types.AddStartupHook(&AppStartCounter::Increment);
}

}  // namespace framework
