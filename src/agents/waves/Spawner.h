#pragma once

#include "engine/scene/Template.h"

namespace agents {

/// Makes copies of a template, one after another. Each `Spawn` picks one point for all its copies, and gives
/// each copy's component of type T.
class Spawner final : public engine::Component {
public:
    static void Describe(engine::Schema<Spawner>& schema);

    int Count() const { return count; }

    template <class T>
    engine::Stream<engine::Handle<T>> Spawn() const {
        return Spawn<T>(spawnTransform ? *spawnTransform : Object());
    }
    template <class T>
    engine::Stream<engine::Handle<T>> Spawn(const engine::GameObject& place) const {
        return Spawn<T>(count, place);
    }
    /// Moves the spawner to `place` first.
    template <class T>
    engine::Stream<engine::Handle<T>> Spawn(int copies, const engine::GameObject& place) const {
        Object().SetPosition(place.Position());
        Object().SetRotation(place.Rotation());
        return Spawn<T>(copies);
    }
    template <class T>
    engine::Stream<engine::Handle<T>> Spawn(int copies) const {
        return SpawnObjects(copies).Map(
            [](engine::GameObject* copy) { return engine::Handle<T>(copy->RequireComponent<T>()); });
    }

private:
    engine::Stream<engine::GameObject*> SpawnObjects(int copies) const;

    int count = 0;
    float timeBetweenSpawns = 0;
    engine::Asset<engine::Template> objectTemplate;
    engine::Handle<engine::GameObject> spawnTransform;  ///< Unset: where the spawner stands.
    float randomRadius = 0;                             ///< The side of the square that the point falls in.
};

}  // namespace agents
