#pragma once

#include <string>
#include <typeindex>

#include "engine/data/Asset.h"
#include "engine/services/RemoteConfig.h"

namespace engine {
template <class T>
class Schema;
}

namespace framework {

/// Names the service environment to fetch from, when there is an asset of this class's name.
class RemoteConfigEnvironmentSetup final : public engine::DataAsset {
public:
    static void Describe(engine::Schema<RemoteConfigEnvironmentSetup>& schema);

    const std::string& EnvironmentId() const { return environmentId; }

private:
    std::string environmentId;
};

/// Fetches once in a run for each kind of loader.
class ConfigFetcher {
public:
    using Responses = engine::Stream<engine::ConfigResponse>;

    explicit ConfigFetcher(std::type_index kind) : kind(kind) {}

    /// The kind's first subscription starts its fetch. Each gets the next report of any fetch or, when none
    /// is under way any more, the one that came with the configuration that the service holds.
    Responses FetchConfig(const std::string& environmentId, const engine::ConfigAttributes& userAttributes,
                          const engine::ConfigAttributes& appAttributes) const;
    /// Fetches again.
    Responses ForceFetchConfig(const std::string& devEnvironmentId,
                               const engine::ConfigAttributes& userAttributes,
                               const engine::ConfigAttributes& appAttributes) const;

private:
    std::type_index kind;
};

}  // namespace framework
