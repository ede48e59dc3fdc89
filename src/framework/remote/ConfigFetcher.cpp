/*
 * Lets several loaders share the remote configuration service without fetching again for each. A
 * flag per kind, kept in a slot and so shared by all fetchers, decides whether a subscription
 * starts a fetch or joins what is there. `ForceFetchConfig` clears that flag and then takes the
 * ordinary path. Responses are logged on their way to the subscriber.
 */
#include "framework/remote/ConfigFetcher.h"

#include "engine/core/Log.h"
#include "engine/data/Schema.h"

namespace framework {

using engine::ConfigAttributes;
using engine::ConfigResponse;
using engine::RemoteConfig;

namespace {

bool& FetchInProgress(std::type_index kind) {
    struct Flags {
        std::map<std::type_index, bool> byKind;
    };
    // A kind not seen before gets a new entry, which is false. The flag stays true after the fetch
    // has ended, until `ForceFetchConfig` clears it.
    return engine::Slot<Flags>().byKind[kind];
}

ConfigResponse Logged(ConfigResponse response) {
    // Uses the value as an index, so the enum's values must run from 0 without gaps, in the order
    // of the names.
    const auto name = [](auto value) { return EnumNames(value).at(static_cast<std::size_t>(value)); };
    engine::Log::Info(
        "[ConfigFetcher] - Config Status: {0} - Config Origin: {1} - Env: {2} - Assignment: {3}",
        name(response.status), name(response.origin), RemoteConfig::EnvironmentId(),
        RemoteConfig::AssignmentId());
    return response;
}

}  // namespace

void RemoteConfigEnvironmentSetup::Describe(engine::Schema<RemoteConfigEnvironmentSetup>& schema) {
    schema.Field("environmentId", &RemoteConfigEnvironmentSetup::environmentId);
}

ConfigFetcher::Responses ConfigFetcher::FetchConfig(const std::string& environmentId,
                                                    const ConfigAttributes& userAttributes,
                                                    const ConfigAttributes& appAttributes) const {
    // Copies `kind` instead of holding `this`, because the fetcher may be a temporary that is gone
    // before the stream is subscribed to.
    const auto begin = [=, kind = kind] {
        // Set before the fetch starts; an empty id leaves the service's environment as it is.
        if (!environmentId.empty()) RemoteConfig::SetEnvironmentId(environmentId);
        if (!std::exchange(FetchInProgress(kind), true)) {
            engine::Log::Info("[LoadREmoteGlobalBlackboard] - Fetching Config");
            RemoteConfig::FetchConfig(userAttributes, appAttributes);
        }
        return RemoteConfig::IsFetching() ? RemoteConfig::ObserveFetchCompleted().First()
                                          : engine::Just(RemoteConfig::HeldResponse());
    };
    // Starting from `Just` puts `begin` off until somebody subscribes, and runs it for each
    // subscription.
    return engine::Just().SwitchMap(begin).Map(&Logged);
}

ConfigFetcher::Responses ConfigFetcher::ForceFetchConfig(const std::string& devEnvironmentId,
                                                         const ConfigAttributes& userAttributes,
                                                         const ConfigAttributes& appAttributes) const {
    FetchInProgress(kind) = false;
    return FetchConfig(devEnvironmentId, userAttributes, appAttributes);
}

}  // namespace framework
