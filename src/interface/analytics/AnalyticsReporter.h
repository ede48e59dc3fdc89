#pragma once

#include <string_view>

#include "engine/data/Asset.h"
#include "engine/reactive/Stream.h"

namespace engine {
template <class T>
class Schema;
}

namespace interface {

struct AnalyticsData {
    int CurrentScore = 0;
    int CurrentLevel = 0;
};

/// A back end for the progression events, which the graphs send. Unless it overrides them, it sends nothing.
class AnalyticsReporter : public engine::DataAsset {
public:
    static void Describe(engine::Schema<AnalyticsReporter>& schema);

    virtual void SendGameStart(const AnalyticsData&) const {}
    virtual void SendGameFail(const AnalyticsData&) const {}
    virtual void SendGameSuccess(const AnalyticsData&) const {}

protected:
    /// Names the service in a build's settings.
    virtual std::string_view ReporterScriptSymbol() const = 0;
};

class LarkspanReporter final : public AnalyticsReporter {
public:
    void SendGameStart(const AnalyticsData& data) const override;
    void SendGameFail(const AnalyticsData& data) const override;
    void SendGameSuccess(const AnalyticsData& data) const override;

private:
    std::string_view ReporterScriptSymbol() const override { return "LARKSPAN"; }
};

// These services are not part of this build.

class SorbelleReporter final : public AnalyticsReporter {
    std::string_view ReporterScriptSymbol() const override { return "SORBELLE"; }
};

class GameAnalyticsReporter final : public AnalyticsReporter {
public:
    static void InitAnalytics() {}

private:
    std::string_view ReporterScriptSymbol() const override { return "GAMEANALYTICS"; }
};

class FacebookReporter final : public AnalyticsReporter {
public:
    static void Describe(engine::Schema<FacebookReporter>& schema);

    static void InitFB() {}
    static engine::Stream<> CheckAndInitializeApp() { return engine::Just(); }

private:
    std::string_view ReporterScriptSymbol() const override { return "FACEBOOK"; }
};

}  // namespace interface
