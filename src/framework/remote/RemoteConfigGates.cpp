/*
 * Keeps a graph condition false until a group of remote config loaders has fetched. On init the
 * base class asks its subclass which loaders matter, drops those that are disabled or already
 * done, and subscribes to the rest as one group. The check merely reads the flag which that
 * subscription sets.
 */
#include "framework/remote/RemoteConfigGates.h"

#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "framework/remote/OrvelleRemoteConfig.h"

namespace framework {

namespace {

template <class... Kinds>
std::vector<const LoadRemoteGlobalBlackboard*> FindKinds() {
    std::vector<const LoadRemoteGlobalBlackboard*> loaders;
    (std::ranges::copy(engine::Scenes::FindAll<Kinds>(), std::back_inserter(loaders)), ...);
    return loaders;
}

}  // namespace

void RemoteConfigGate::OnInit() {
    Loaders waiting = FindLoaders();
    // The list is settled here, once per init: a loader that is enabled later is not waited for.
    std::erase_if(waiting, [](const auto* loader) { return !loader->Enabled() || loader->HasFetched(); });

    const std::string name = engine::TypeName(typeid(*this));
    if (!waiting.empty())
        engine::Log::Info("[{}] Some unfetched configs exist. Observing remote config fetch", name);
    std::vector<engine::Stream<>> reports;
    for (const LoadRemoteGlobalBlackboard* loader : waiting) {
        engine::Log::Info("[{}] - Observing remote config: {}", name, loader->Object().Name());
        reports.push_back(loader->ObserveFetched());
    }
    // Nothing else sets the flag, so even with no loader left the condition relies on WhenAll
    // firing for an empty list.
    engine::WhenAll(reports).Subscribe(Lifetime(), [this] { fetched = true; });
}

RemoteConfigGate::Loaders OnAllRemoteConfigsCompleted::FindLoaders() const {
    return FindKinds<LoadRemoteGlobalBlackboardWithDefaultSettings>();
}

RemoteConfigGate::Loaders OnAllOrvelleRemoteConfigsCompleted::FindLoaders() const {
    return FindKinds<LoadRemoteGlobalBlackboardWithDefaultSettings, OrvelleRemoteConfig>();
}

}  // namespace framework
