/*
 * Turns a template into a timed stream of copies that all appear at one random point near the
 * spawner.
 */
#include "agents/waves/Spawner.h"

#include "engine/core/Random.h"
#include "engine/data/Schema.h"
#include "engine/reactive/Timers.h"

namespace agents {

void Spawner::Describe(engine::Schema<Spawner>& schema) {
    // Data has to give the count and the template; the other fields have usable defaults.
    schema.Required("count", &Spawner::count);
    schema.Field("timeBetweenSpawns", &Spawner::timeBetweenSpawns);
    schema.Required("template", &Spawner::objectTemplate);
    schema.Field("spawnTransform", &Spawner::spawnTransform);
    schema.Field("randomRadius", &Spawner::randomRadius);
}

engine::Stream<engine::GameObject*> Spawner::SpawnObjects(int copies) const {
    // Subtracting a half centres the square on the spawner: a value of 0.75 with a randomRadius of
    // 4 shifts the point by +1.
    const float across = engine::Random::Shared().Value() - 0.5f;
    const float along = engine::Random::Shared().Value() - 0.5f;
    const engine::Vec3 point = Object().Position() + engine::Vec3(across, 0, along) * randomRadius;
    // StartWith sends the first copy without waiting, so three copies at 2 seconds apart come at
    // 0, 2 and 4 seconds.
    return engine::Interval(timeBetweenSpawns).StartWith().Take(copies).Map([source = objectTemplate, point] {
        return &source->Instantiate(point);
    });
}

}  // namespace agents
