/*
 * Builds one combined wait from the loadables under the scene's active roots and the signals
 * listed in data. The latest gate and the subject for completions sit together in a slot rather
 * than in a gate, so `Completed` can be subscribed to before any gate has woken.
 */
#include "framework/loading/LoadingState.h"

#include "engine/core/Log.h"
#include "engine/data/Schema.h"
#include "engine/scene/Scenes.h"
#include "framework/loading/ILoadable.h"

namespace framework {

namespace {

struct Gates {
    engine::Handle<LoadingState> latest;
    engine::Subject<> completed;
};

}  // namespace

void LoadingState::Describe(engine::Schema<LoadingState>& schema) {
    schema.Field("signalsToFollow", &LoadingState::signalsToFollow);
    schema.Method("Instance", &LoadingState::Instance);
    schema.Method("Completed", &LoadingState::Completed);
}

LoadingState* LoadingState::Instance() {
    return engine::Slot<Gates>().latest.Get();
}

engine::Stream<> LoadingState::Completed() {
    return engine::Slot<Gates>().completed.Observe();
}

void LoadingState::Awake() {
    engine::Slot<Gates>().latest = this;

    std::vector<engine::Stream<>> awaited;
    for (const engine::GameObject* root : engine::Scenes::ActiveSceneRoots()) {
        if (!root->IsActive()) continue;
        for (const ILoadable* loadable : root->GetComponentsInChildren<ILoadable>()) {
            // `Enabled` is asked once, here: a loadable that is enabled later is not waited for.
            if (loadable->Enabled()) awaited.push_back(loadable->ObserveLoaded());
        }
    }
    // `First` ends the stream at the first raise, and `WhenAll` needs that end.
    for (const auto& signal : signalsToFollow) awaited.push_back(signal->Observe().First().AsUnit());

    engine::WhenAll(awaited).Subscribe(Lifetime(), [] {
        engine::Log::Info("[LoadingState] - Completed loadings.");
        engine::Slot<Gates>().completed.Emit();
    });
}

}  // namespace framework
