/*
 * Fetches a configuration document from a loopback server and checks which source the result is
 * reported from: the server, the cache on disk or the defaults. Fetch starts a new run each time,
 * so what one fetch passes on to the next is the cache file in the data folder. Tests arrange the
 * server's answer or the file first, then fetch, then read the reports, the price and the notices.
 */
#include "engine/core/Faults.h"
#include "engine/data/Json.h"
#include "engine/services/RemoteConfig.h"
#include "support/Files.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

namespace {

using namespace engine;
using namespace testing;

constexpr ConfigResponse kRemote{ConfigStatus::Success, ConfigOrigin::Remote};
constexpr ConfigResponse kCached{ConfigStatus::Success, ConfigOrigin::Cached};
constexpr ConfigResponse kFailed{ConfigStatus::Failed, ConfigOrigin::Default};

class RemoteConfigTest : public GameTest {
protected:
    RemoteConfigTest() {
        // The server picks its own address, so the settings take it before the first fetch. Only
        // the last test switches the waiting off, to see the time limit.
        settings.configUrl = server.Url();
        settings.waitForServer = true;
    }

    /// The reports of one fetch in a new run.
    std::vector<ConfigResponse> Fetch(float seconds = 10) {
        Restart();
        std::vector<ConfigResponse> reports;
        Subscription listening;
        // The subscription is declared after the vector that its callback fills, so it is
        // destroyed first.
        RemoteConfig::ObserveFetchCompleted().Subscribe(
            listening.Begin(), [&](ConfigResponse report) { reports.push_back(report); });
        RemoteConfig::SetEnvironmentId("dev/1");
        RemoteConfig::FetchConfig({}, {{"version", "1&x=#"}});
        // The answer must not arrive within the call, even when it could be given at once.
        EXPECT_THAT(reports, IsEmpty());
        RunFor(seconds);
        return reports;
    }

    static int Price() {
        const Json* entry = RemoteConfig::FindEntry("Price");
        // Zero stands for a missing entry, so the documents served here use other prices.
        return entry ? entry->AsInt() : 0;
    }

    LoopbackServer server;
};

TEST_F(RemoteConfigTest, FetchesTheDocumentWithEscapedAttributes) {
    server.Serve(R"({"Price": 7})");
    EXPECT_THAT(Fetch(), ElementsAre(kRemote));
    EXPECT_EQ(Price(), 7);
    EXPECT_EQ(RemoteConfig::AssignmentId(), "v1");
    // The slash, ampersand, equals sign and hash must be escaped, or they would split or cut short
    // the query. Case is ignored because hexadecimal digits may be written either way.
    EXPECT_THAT(server.Requests(),
                ElementsAre(StrCaseEq("GET /config.json?environment=dev%2F1&version=1%26x%3D%23 HTTP/1.1")));
}

TEST_F(RemoteConfigTest, WithoutAUrlTheDefaultsComeOnTheNextFrame) {
    settings.configUrl = "file://" + (dataFolder / "served.json").string();
    WriteFile(dataFolder / "served.json", R"({"Price": 8})");
    EXPECT_THAT(Fetch(), ElementsAre(kRemote));
    EXPECT_EQ(Price(), 8);

    settings.configUrl.clear();
    // One frame is enough without a URL, and the price of 8 fetched just before is not taken from
    // the cache.
    EXPECT_THAT(Fetch(kFrame), ElementsAre(ConfigResponse{ConfigStatus::Success, ConfigOrigin::Default}));
    EXPECT_EQ(Price(), 0);
}

TEST_F(RemoteConfigTest, BadAnswersFailOrFallBackOnTheCache) {
    const std::string other = R"({"Price": 9})";
    // Each trouble is paired with words that its notice must contain. The documents that carry a
    // price say 9, so one let through would show against the cached 7.
    const std::pair<const char*, std::function<void()>> troubles[] = {
        {"status 500", [&] { server.Serve(other, 500); }},
        {"status 302",
         [&] { server.ServeRaw("HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\n\r\n"); }},
        {"partial", [&] { server.ServeRaw("HTTP/1.1 200 OK\r\nContent-Length: 99\r\n\r\n" + other); }},
        {"end of input", [&] { server.Serve(R"({"Price": 9)"); }},
        {"an object", [&] { server.Serve("[]"); }},
        {"\\xff", [&] { server.Serve("{\"Price\": \xff}"); }},  // told escaped, not raw
        {"too deeply", [&] { server.Serve(R"({"Price":)" + std::string(100'000, '[')); }},
        {"4 MiB", [&] { server.Serve(other + std::string(4 << 20, ' ')); }},
    };
    for (const auto& [reason, arrange] : troubles) {
        SCOPED_TRACE(reason);
        // The round before left a cache behind, which would turn the expected failure into a
        // fallback.
        std::filesystem::remove(dataFolder / "remote-config.json");
        arrange();
        EXPECT_THAT(Fetch(), ElementsAre(kFailed));
        EXPECT_THAT(Faults::TakeNotices(), ElementsAre(HasSubstr(reason)));

        // A good answer fills the cache, and the same trouble is then arranged again to see the
        // fallback.
        server.Serve(R"({"Price": 7})");
        Fetch();
        arrange();
        EXPECT_THAT(Fetch(), ElementsAre(kCached));
        EXPECT_EQ(Price(), 7);
    }

    server.Stop();
    EXPECT_THAT(Fetch(), ElementsAre(kCached));
    EXPECT_EQ(Price(), 7);
    settings.configUrl = "not a url";
    EXPECT_THAT(Fetch(), ElementsAre(kCached));

    WriteFile(dataFolder / "remote-config.json", "{\"Pri");
    // The URL is still unusable and the cache is cut short, so no source is left.
    EXPECT_THAT(Fetch(), ElementsAre(kFailed));
    EXPECT_THAT(Faults::TakeNotices(), Contains(HasSubstr("damaged")));
}

TEST_F(RemoteConfigTest, ASilentServerIsGivenThreeSeconds) {
    settings.waitForServer = false;
    WriteFile(dataFolder / "remote-config.json", R"({"Price": 7})");
    // No answer is served here. Just before three seconds there is no report yet, and just after
    // them the cache is used.
    EXPECT_THAT(Fetch(2.9f), IsEmpty());
    EXPECT_THAT(Fetch(3.1f), ElementsAre(kCached));
}

}  // namespace
