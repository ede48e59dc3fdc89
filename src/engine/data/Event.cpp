#include "engine/data/Event.h"

#include "engine/data/Types.h"

namespace engine {

namespace {

struct PlannedCall {
    const MemberInfo* member = nullptr;
    std::size_t target = 0;
    std::vector<Recipe> arguments;
};

PlannedCall Plan(const Json& json, const Scope& scope, std::span<const ValueKind> offered) {
    if (!json.IsString()) json.AllowOnly({"call", "args"});
    const Json& place = json.IsString() ? json : json.At("call");
    const std::string_view text = place.AsString();
    const std::size_t colon = text.rfind(':');
    const auto [owner, member] = Slot<Types>().Member(text.substr(colon + 1), place);

    PlannedCall call{&member};
    if (!member.isStatic) {
        if (!owner.matches) place.Fail("a {} is not found on an object", owner.name);
        const std::string_view path = colon == std::string_view::npos ? "." : text.substr(0, colon);
        call.target = scope.Resolve(path, place, owner.matches, *owner.type);
    }

    const Json* given = json.Find("args");
    const std::size_t wanted = member.parameters.size();
    if (given ? given->AsArray().size() != wanted : offered.size() < wanted) {
        place.Fail("{} takes {} arguments", text, wanted);
    }
    for (std::size_t i = 0; i < wanted; ++i) {
        const ValueType& parameter = member.parameters[i];
        if (given) {
            call.arguments.push_back(parameter.compile(given->AsArray()[i], scope));
        } else if (!Converts(offered[i], parameter.kind)) {
            place.Fail("{} takes {}, but the event gives {}", text, KindName(parameter.kind),
                       KindName(offered[i]));
        }
    }
    return call;
}

}  // namespace

Recipe Listeners::Compile(const Json& json, const Scope& scope, std::span<const ValueKind> arguments) {
    std::vector<PlannedCall> plans;
    for (const Json& item : json.AsArray()) plans.push_back(Plan(item, scope, arguments));
    return [plans = std::move(plans)](void* out, const Links& links) {
        for (const PlannedCall& plan : plans) {
            Call call{plan.member, plan.member->isStatic ? nullptr : links.objects[plan.target]};
            for (const Recipe& argument : plan.arguments)
                call.arguments.push_back(Make<Value>(argument, links));
            static_cast<Listeners*>(out)->calls.push_back(std::move(call));
        }
    };
}

void Listeners::Invoke(std::span<const Value> arguments) const {
    for (const Call& call : calls) {
        if (!call.member->isStatic && !call.target) continue;
        call.member->call(call.target, call.arguments.empty() ? arguments : std::span(call.arguments));
    }
    raised.Emit(arguments.empty() ? Value() : arguments.front());
}

}  // namespace engine
