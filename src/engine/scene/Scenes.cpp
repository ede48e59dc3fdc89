/*
 * Loads scenes by name and searches the loaded ones. A requested load waits in the `Loader` slot
 * for the SceneLoads phase, which fetches the template, unloads the old scenes if the mode is
 * Single, fills a new scene and then tells the observers. The searches go through the world's
 * whole list of scenes, so they also find objects kept across loads.
 */
#include "engine/scene/Scenes.h"

#include "engine/core/Faults.h"
#include "engine/core/Text.h"
#include "engine/data/Types.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

struct Loader {
    Loader() {
        Runtime::Current().Attach(Phase::SceneLoads, [this] {
            // The list is emptied before the loop, so a load requested by a callback in here waits
            // for the next run of the phase.
            for (const SceneLoad& request : std::exchange(requests, {}))
                Guard(nullptr, [&] { Load(request); });
        });
    }

    void Load(const SceneLoad& request) const {
        // Comes before the unloading: a throw here leaves the old scenes standing.
        const Asset<Template> scene = LoadAsset<Template>("scenes/" + request.name);
        World& world = Slot<World>();
        if (request.mode == LoadMode::Single) world.UnloadScenes();
        scene->Populate(world.AddScene(request.name));
        loaded.EmitGuarded(request);
    }

    std::vector<SceneLoad> requests;
    Subject<SceneLoad> loaded;
};

}  // namespace

void Scenes::Describe(Schema<Scenes>& schema) {
    schema.Method("Load", &Scenes::Load);
    schema.Method("CountInBuild", &Scenes::CountInBuild);
    schema.Method("FindWithTag", &Scenes::FindWithTag);
}

void Scenes::LoadFirst(const std::string& name) {
    // Called directly instead of queued, so that a throw reaches the caller.
    Slot<Loader>().Load({name, LoadMode::Single});
    for (const auto& hook : Slot<Types>().StartupHooks()) Guard(nullptr, hook);
}

void Scenes::Load(const std::string& name, LoadMode mode) {
    Slot<Loader>().requests.push_back({name, mode});
}

Stream<SceneLoad> Scenes::ObserveLoaded() {
    return Slot<Loader>().loaded.Observe();
}

int Scenes::CountInBuild() {
    return static_cast<int>(Assets::Get("project").At("scenes").AsArray().size());
}

void Scenes::KeepAcrossLoads(GameObject& object) {
    Slot<World>().Keep(object);
}

std::vector<GameObject*> Scenes::ActiveSceneRoots() {
    return Slot<World>().ActiveScene().Children();
}

GameObject* Scenes::FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    // The assigned pointer steers the walk: null returns true and moves on, a match returns false
    // and stops at the first.
    Visit(Search::ActiveOnly,
          [&](GameObject& object) { return !(found = object.Tag() == tag ? &object : nullptr); });
    return found;
}

GameObject* Scenes::Find(std::string_view path) {
    for (const auto& scene : Slot<World>().AllScenes()) {
        GameObject* at = scene.get();
        // "A/B" takes one A from anywhere in the scene and looks for B below it; no second A of
        // that scene is tried. Once a step fails, `at` stays null and the next scene has its turn.
        for (const std::string_view step : Split(path, "/")) at = at ? at->FindDescendant(step) : nullptr;
        if (at) return at;
    }
    return nullptr;
}

void Scenes::Visit(Search search, const std::function<bool(GameObject&)>& visit) {
    for (const auto& scene : Slot<World>().AllScenes()) {
        // The hidden scene object is passed over without a call to `visit`, and the true it yields
        // lets the walk go on to its children.
        if (!scene->Visit(search,
                          [&](GameObject& object) { return &object == scene.get() || visit(object); }))
            return;
    }
}

}  // namespace engine
