#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/graph/Node.h"
#include "interface/analytics/AnalyticsReporter.h"

namespace interface {

using EventParameters = std::map<std::string, engine::Value>;

class GenerateAnalyticsData final : public engine::Node {
public:
    static void Describe(engine::Schema<GenerateAnalyticsData>& schema);

private:
    AnalyticsData Result() const { return {score.Get(), level.Get()}; }

    engine::Input<int> score;
    engine::Input<int> level;
};

/// Joins its `eventCount` inputs, "Event #0" onwards, without a separator.
class GetAggregateGAEventName final : public engine::Node {
public:
    static void Describe(engine::Schema<GetAggregateGAEventName>& schema);
    static engine::Recipe Compile(const engine::Json& json, const engine::Scope& scope);

private:
    std::string AggregatedEventName() const;

    std::vector<engine::Input<std::string>> events;
};

/// Adds one parameter to those that it is given, so that a chain of them builds a set.
class GetFBParameterPair final : public engine::Node {
public:
    static void Describe(engine::Schema<GetFBParameterPair>& schema);

private:
    EventParameters Result() const;

    engine::Input<EventParameters> collectionToAdd;
    engine::Input<std::string> parameterName;
    engine::Input<engine::Value> parameterValue;
};

// The services of these two are not part of this build, so they send nothing.

class SendGAGameEvent final : public engine::ActionNode {
public:
    static void Describe(engine::Schema<SendGAGameEvent>& schema);

private:
    void Invoke() override {}

    engine::Input<std::string> eventName;
    engine::Input<float> eventValue;
};

class SendFBGameEvent final : public engine::ActionNode {
public:
    static void Describe(engine::Schema<SendFBGameEvent>& schema);

private:
    void Invoke() override {}

    engine::Input<std::string> eventName;
    engine::Input<int> valueToSum;
    engine::Input<EventParameters> parameters;
};

}  // namespace interface
