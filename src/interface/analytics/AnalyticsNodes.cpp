/*
 * Describes graph nodes that prepare and send analytics data: a score with its level, an event
 * name joined from parts, and a parameter set built entry by entry. Results are exposed as
 * properties, whose methods read the inputs. The number of name parts comes from the data, so
 * GetAggregateGAEventName compiles its own inputs instead of listing them in Describe.
 */
#include "interface/analytics/AnalyticsNodes.h"

namespace interface {

void GenerateAnalyticsData::Describe(engine::Schema<GenerateAnalyticsData>& schema) {
    schema.Field("score", &GenerateAnalyticsData::score);
    schema.Field("level", &GenerateAnalyticsData::level);
    schema.Property("Result", &GenerateAnalyticsData::Result);
}

void GetAggregateGAEventName::Describe(engine::Schema<GetAggregateGAEventName>& schema) {
    schema.Property("Aggregated Event Name", &GetAggregateGAEventName::AggregatedEventName);
}

engine::Recipe GetAggregateGAEventName::Compile(const engine::Json& json, const engine::Scope& scope) {
    // With a count of 0 or less the loop does not run, and the joined name is empty.
    const int eventCount = engine::Read(json, "eventCount", 0);
    // The graph keeps pointers into `json`, so the inputs are compiled from it and not from this copy.
    engine::Json unknown = json;
    std::vector<engine::Recipe> inputs;
    for (int i = 0; i < eventCount; ++i) {
        const std::string port = fmt::format("Event #{0}", i);
        // A port that is not given is skipped and leaves no gap: with a count of 3 and only "Event
        // #0" and "Event #2" present, two inputs are compiled, in that order.
        if (const engine::Json* given = json.Find(port)) {
            inputs.push_back(engine::Input<std::string>::Compile(*given, scope));
        }
        unknown.Erase(port);
    }
    // The expected ports have been erased from the copy, so a leftover such as "Event #3" with a
    // count of 3 is not among the names allowed here.
    unknown.AllowOnly({"type", "eventCount"});
    // The recipes are captured by value, because the returned function runs after this call's
    // locals are gone.
    return [inputs](void* out, const engine::Links& links) {
        auto& node = *static_cast<GetAggregateGAEventName*>(out);
        for (const engine::Recipe& fill : inputs) fill(&node.events.emplace_back(), links);
    };
}

std::string GetAggregateGAEventName::AggregatedEventName() const {
    std::string name;
    // Parts follow port order, so "Level:" and "3" give "Level:3"; a separator has to be part of
    // an input.
    for (const auto& event : events) name += event.Get();
    return name;
}

void GetFBParameterPair::Describe(engine::Schema<GetFBParameterPair>& schema) {
    schema.Field("collectionToAdd", &GetFBParameterPair::collectionToAdd);
    schema.Field("parameterName", &GetFBParameterPair::parameterName);
    schema.Field("parameterValue", &GetFBParameterPair::parameterValue);
    schema.Property("Result", &GetFBParameterPair::Result);
}

EventParameters GetFBParameterPair::Result() const {
    EventParameters parameters = collectionToAdd.Get();
    const std::string name = parameterName.Get();
    // emplace leaves an existing entry untouched and reports false, so without this check a
    // repeated name would silently lose its new value.
    if (!parameters.emplace(name, parameterValue.Get()).second) {
        throw engine::Error("the parameter \"{}\" is given twice", name);
    }
    return parameters;
}

void SendGAGameEvent::Describe(engine::Schema<SendGAGameEvent>& schema) {
    schema.Base<ActionNode>();
    schema.Field("eventName", &SendGAGameEvent::eventName);
    schema.Field("eventValue", &SendGAGameEvent::eventValue);
}

void SendFBGameEvent::Describe(engine::Schema<SendFBGameEvent>& schema) {
    schema.Base<ActionNode>();
    schema.Field("eventName", &SendFBGameEvent::eventName);
    schema.Field("valueToSum", &SendFBGameEvent::valueToSum);
    schema.Field("parameters", &SendFBGameEvent::parameters);
}

}  // namespace interface
