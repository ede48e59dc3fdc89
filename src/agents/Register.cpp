/*
 * Enters the components of this module in the engine's type table, so that one call to Register
 * covers characters, servants, waves, combat, wildlife and indicators. A component that is added
 * to the module needs a line here as well.
 */
#include "agents/Register.h"

#include "agents/behaviours/SceneUpkeep.h"
#include "agents/behaviours/SoldierBehaviour.h"
#include "agents/combat/HealthBar.h"
#include "agents/combat/Projectile.h"
#include "agents/combat/Ragdoll.h"
#include "agents/indicators/PlayerTargetIndicator.h"
#include "agents/indicators/WaypointIndicatorController.h"
#include "agents/servants/ServantBehaviour.h"
#include "agents/waves/EnemyWave.h"
#include "agents/waves/EnemyWaveTimer.h"
#include "agents/waves/Spawner.h"
#include "agents/waves/WaveTriggers.h"
#include "agents/wildlife/AnimalNest.h"
#include "engine/data/Types.h"

namespace agents {

namespace {

// Local to this file, so Register is its only caller and the indicators are added together with
// everything else.
void RegisterIndicators(engine::Types& types) {
    types.Add<PlayerTargetIndicator>();
    types.Add<WaypointIndicatorController>();
}

}  // namespace

void Register(engine::Types& types) {
    types.Add<AICharacter>();
    types.Add<SoldierBehaviour>();
    types.Add<SoldierTarget>();
    types.Add<TimedSensorPulse>();
    types.Add<UpdateNavmesh>();

    types.Add<AICollectedResource>();
    types.Add<ServantBehaviour>();

    types.Add<BuildingTrigger>();
    types.Add<EnemyWave>();
    types.Add<EnemyWaveTimer>();
    types.Add<EnemyWaveTrigger>();
    types.Add<Spawner>();
    types.Add<TimeTrigger>();
    // The shared pointer to a timer is a type of its own, so adding the component above does not
    // cover it. It is entered separately, under an explicit name.
    types.AddVariableType<std::shared_ptr<EnemyWaveTimer>>("EnemyWaveTimer");

    types.Add<HealthBar>();
    types.Add<IgnoreCollisionBetweenColliders>();
    types.Add<Projectile>();
    types.Add<Ragdoll>();

    types.Add<AnimalNest>();
    types.Add<DistanceActivatorController>();
    RegisterIndicators(types);
}

}  // namespace agents
