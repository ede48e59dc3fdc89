/*
 * Queues fetches and settles them in the services step. A poll takes the server's answer, or the
 * cached file when that fails, and `Hold` then replaces the configuration that the getters read. A
 * fetch that yields neither leaves the held one as it was. The queue, the held configuration and
 * the report stream share one `ConfigClient` slot, whose constructor attaches the step.
 */
#include "engine/services/RemoteConfig.h"

#include <list>

#include "engine/core/Clock.h"
#include "engine/core/Faults.h"
#include "engine/data/Json.h"
#include "engine/reactive/Subject.h"
#include "engine/services/DataFiles.h"
#include "engine/services/Download.h"

namespace engine {

namespace {

constexpr std::string_view kCacheFile = "remote-config.json";

struct Fetch {
    ConfigAttributes query;
    std::string environmentId;
    double deadline = 0;  ///< Real time.
    std::unique_ptr<Download> download;
};

struct Configuration {
    ConfigResponse response;
    Json entries;
    std::string environmentId;
    std::string assignmentId;
};

Json ParseDocument(std::string_view text, std::string_view source) {
    Json document = Json::Parse(text, std::string(source));
    // Entries are looked up by key, so valid JSON of another kind, such as a list, is refused
    // here.
    if (!document.IsObject()) document.Fail("expected an object of entries");
    return document;
}

// A failure to cache is only reported, because the answer itself is good and can still be held. An
// unchanged body is not written again.
void Cache(std::string_view body) {
    try {
        if (ReadDataFile(kCacheFile) != body) ReplaceDataFile(kCacheFile, body);
    } catch (const std::exception& error) {
        Faults::Notice(fmt::format("the remote configuration is not cached: {}", error.what()));
    }
}

struct ConfigClient {
    ConfigClient() {
        Runtime::Current().Attach(Phase::Services, [this] { Step(); });
    }

    // A settled fetch leaves the list before its report goes out, so `IsFetching` is already false
    // when the last one is reported. Handlers may add fetches meanwhile, since growing a
    // `std::list` keeps its iterators valid.
    void Step() {
        // By count, so that a fetch which a handler starts is not reported in the same frame.
        auto fetch = fetches.begin();
        for (std::size_t count = fetches.size(); count > 0; --count) {
            const std::optional<ConfigResponse> response = Poll(*fetch);
            // Steps on first, because erasing the element invalidates the iterator to it.
            const auto polled = fetch++;
            if (!response) continue;
            fetches.erase(polled);
            completed.EmitGuarded(*response);
        }
    }

    std::optional<ConfigResponse> Poll(Fetch& fetch) {
        if (Runtime::Current().Settings().configUrl.empty()) return Hold(fetch, ConfigOrigin::Default, {});
        try {
            return PollServer(fetch);
        } catch (const Error& error) {
            Faults::Notice(fmt::format("the remote configuration could not be fetched: {}", error.what()));
            return FallBack(fetch);
        }
    }

    std::optional<ConfigResponse> PollServer(Fetch& fetch) {
        const RuntimeSettings& settings = Runtime::Current().Settings();
        if (!fetch.download) fetch.download = std::make_unique<Download>(settings.configUrl, fetch.query);
        if (!fetch.download->Poll(settings.waitForServer ? Clock::RealDeltaTime() : 0)) {
            // Checked after the poll, so an answer found in a late frame still counts. A fetch
            // made at 10 s gives up at the first poll from 13 s on that finds no answer.
            if (Clock::RealTime() < fetch.deadline) return std::nullopt;
            throw Error("no answer within {} s", RemoteConfig::kTimeout);
        }
        Json entries = ParseDocument(fetch.download->Body(), "remote configuration");
        // Comes after the parsing, so that a malformed body does not replace the last good copy.
        Cache(fetch.download->Body());
        return Hold(fetch, ConfigOrigin::Remote, std::move(entries), fetch.download->Header("ETag"));
    }

    ConfigResponse FallBack(const Fetch& fetch) {
        try {
            if (const auto cached = ReadDataFile(kCacheFile)) {
                return Hold(fetch, ConfigOrigin::Cached, ParseDocument(*cached, kCacheFile));
            }
        } catch (const DataError& error) {
            Faults::Notice(fmt::format("the cached remote configuration is damaged: {}", error.what()));
        }
        // `held` is not touched, so the entries of an earlier fetch stay in use although this
        // report is a failure.
        return {ConfigStatus::Failed};
    }

    ConfigResponse Hold(const Fetch& fetch, ConfigOrigin origin, Json entries,
                        std::string assignmentId = {}) {
        // Everything is replaced together, so that entries, environment and assignment id belong
        // to the same fetch.
        held = {{ConfigStatus::Success, origin},
                std::move(entries),
                fetch.environmentId,
                std::move(assignmentId)};
        return held.response;
    }

    std::string environmentId;
    std::list<Fetch> fetches;
    Configuration held{{ConfigStatus::Failed}};
    Subject<ConfigResponse> completed;
};

ConfigClient& Client() {
    return Slot<ConfigClient>();
}

}  // namespace

void RemoteConfig::SetEnvironmentId(std::string id) {
    Client().environmentId = std::move(id);
}

void RemoteConfig::FetchConfig(const ConfigAttributes& user, const ConfigAttributes& app) {
    Fetch fetch{app, Client().environmentId, Clock::RealTime() + kTimeout};
    // `insert` keeps keys that are there already: if both sets have `level`, the value from `app`
    // is sent. The environment is assigned afterwards and wins over both.
    fetch.query.insert(user.begin(), user.end());
    if (!fetch.environmentId.empty()) fetch.query["environment"] = fetch.environmentId;
    Client().fetches.push_back(std::move(fetch));
}

Stream<ConfigResponse> RemoteConfig::ObserveFetchCompleted() {
    return Client().completed.Observe();
}

bool RemoteConfig::IsFetching() {
    return !Client().fetches.empty();
}

ConfigResponse RemoteConfig::HeldResponse() {
    return Client().held.response;
}

const Json* RemoteConfig::FindEntry(std::string_view key) {
    return Client().held.entries.Find(key);
}

std::string RemoteConfig::EnvironmentId() {
    return Client().held.environmentId;
}

std::string RemoteConfig::AssignmentId() {
    return Client().held.assignmentId;
}

}  // namespace engine
