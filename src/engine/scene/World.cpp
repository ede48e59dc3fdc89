/*
 * Owns the scenes as hidden objects and runs the life cycle from the runtime's phases. `Schedule`
 * lists an enabled component for its start, and once it has started, for updates. The lists hold
 * handles, so an entry whose component is gone reads as null and is passed over. What is buried
 * stays in memory until the destruction phase has dealt with the doomed objects.
 */
#include "engine/scene/World.h"

#include "engine/core/Runtime.h"

namespace engine {

World::World() {
    // Has to be the first scene: `Keep` moves objects to the front one, and unloading begins at
    // index 1 to spare them.
    AddScene("Kept");
    Runtime& runtime = Runtime::Current();
    runtime.Attach(Phase::Starts, [this] { RunStarts(); });
    runtime.Attach(Phase::Update, [this] { RunUpdates(); });
    runtime.Attach(Phase::Destruction, [this] { RunDestruction(); });
    runtime.Attach(Phase::Teardown, [this] {
        DestroyScenesFrom(0);
        RunDestruction();
    });
}

GameObject& World::ActiveScene() {
    return scenes.size() > 1 ? *scenes[1] : AddScene("Untitled");
}

GameObject& World::AddScene(std::string name) {
    return *scenes.emplace_back(new GameObject(std::move(name), true));
}

void World::UnloadScenes() {
    DestroyScenesFrom(1);
    while (scenes.size() > 1) {
        Bury(std::move(scenes.back()));
        scenes.pop_back();
    }
}

void World::DestroyScenesFrom(std::size_t first) {
    // Until nothing is left, because a destruction may make new objects.
    for (bool destroyed = true; std::exchange(destroyed, false);) {
        for (std::size_t i = scenes.size(); i-- > first;) {
            for (GameObject* root : scenes[i]->Children()) {
                root->DestroyNow();
                destroyed = true;
            }
        }
    }
}

void World::Keep(GameObject& object) {
    object.MoveUnder(*scenes.front());
}

void World::Schedule(Component& component) {
    // A component enabled twice before its start may be listed twice, and `RunStarts` skips the
    // second entry. For updates, `listedForUpdate` prevents the double entry.
    if (!component.started) {
        starting.emplace_back(component);
    } else if (component.updates && !std::exchange(component.listedForUpdate, true)) {
        updating.emplace_back(component);
    }
}

void World::RunStarts() {
    while (!starting.empty()) {
        for (const Handle<Component>& component : std::exchange(starting, {})) {
            // A component disabled since it was listed is dropped here and is listed again when it
            // is next enabled.
            if (!component || component->started || !component->IsActiveAndEnabled()) continue;
            // Set before `Schedule`, which would otherwise list it for a start again.
            component->started = true;
            Schedule(*component);
            component->Run(&Component::Start);
        }
    }
}

void World::RunUpdates() {
    // The count is fixed first, so a component listed during this pass has its first update in the
    // next.
    for (std::size_t i = 0, count = updating.size(); i < count; ++i) {
        Component* component = updating[i].Get();
        if (component && component->IsActiveAndEnabled()) component->Run(&Component::Update);
    }
    std::erase_if(updating, [](const Handle<Component>& component) {
        if (!component) return true;
        // Clearing the flag along with the entry lets `Schedule` list the component again later.
        component->listedForUpdate = component->updates && component->IsActiveAndEnabled();
        return !component->listedForUpdate;
    });
}

void World::RunDestruction() {
    // Repeated because a destruction may doom further objects.
    while (!doomedObjects.empty()) {
        for (const auto& object : std::exchange(doomedObjects, {})) {
            if (object) object->DestroyNow();
        }
    }
    graveyard.clear();
}

}  // namespace engine
