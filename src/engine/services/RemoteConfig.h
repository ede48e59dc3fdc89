#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "engine/reactive/Stream.h"

namespace engine {

class Json;

enum class ConfigStatus { None, Failed, Success, Pending };
constexpr auto EnumNames(ConfigStatus) {
    return std::array{"None", "Failed", "Success", "Pending"};
}

enum class ConfigOrigin { Default, Cached, Remote };
constexpr auto EnumNames(ConfigOrigin) {
    return std::array{"Default", "Cached", "Remote"};
}

struct ConfigResponse {
    ConfigStatus status = ConfigStatus::None;
    ConfigOrigin origin = ConfigOrigin::Default;

    bool operator==(const ConfigResponse&) const = default;
};

using ConfigAttributes = std::map<std::string, std::string>;

/// The client of the remote configuration: one JSON object of entries by key, at
/// `RuntimeSettings::configUrl`. The last good answer is kept in the data folder and stands in when the
/// server fails.
class RemoteConfig {
public:
    /// Seconds of real time.
    static constexpr float kTimeout = 3;

    /// For later fetches.
    static void SetEnvironmentId(std::string id);
    /// Never blocks. The attributes and the environment go with an HTTP request as its query.
    static void FetchConfig(const ConfigAttributes& user, const ConfigAttributes& app);
    /// Exactly one report for each fetch, at the beginning of a later frame.
    static Stream<ConfigResponse> ObserveFetchCompleted();
    static bool IsFetching();

    // The configuration that is held: that of the latest fetch that gave one.

    /// The report that came with it; a failure while no fetch has succeeded.
    static ConfigResponse HeldResponse();
    /// Null when there is no such entry. Valid until the next report.
    static const Json* FindEntry(std::string_view key);
    static std::string EnvironmentId();
    /// The server's name for this version of the document (its ETag), if it gave one.
    static std::string AssignmentId();
};

}  // namespace engine
