#include "engine/data/Types.h"
#include "engine/graph/GeneralNodes.h"
#include "engine/graph/Node.h"

namespace engine {

namespace {

/// A member named in data with its target and arguments:
///
///     { "call": "Label.SetText", "on": "Caption", "args": [ { "var": "Hint" } ] }
///
/// "on" is a path or any other input, and the graph's own object if left out. An object stands for its
/// component of the member's class, and a component for its siblings.
class Invocation {
public:
    /// A recipe for a node of type N, which has an `invocation`.
    template <class N>
    static Recipe CompileNode(const Json& json, const Scope& scope, const char* verb) {
        json.AllowOnly({"type", verb, "on", "args"});
        return [fill = Compile(json, json.At(verb), scope)](void* out, const Links& links) {
            fill(&static_cast<N*>(out)->invocation, links);
        };
    }

    Value operator()() const {
        std::vector<Value> values;
        values.reserve(arguments.size());
        for (const ValueSource& argument : arguments) values.push_back(argument());
        return member->call(target ? target() : Value(), values);
    }

private:
    static Recipe CompileTarget(const Json& json, const ClassInfo& owner, const Scope& scope) {
        const Json* on = json.Find("on");
        if (on && !on->IsString()) return CompileSource(*on, scope, ValueTypeOf<Value>());
        if (!owner.matches) json.Fail("a {} is not found on an object", owner.name);
        const std::size_t index = scope.Resolve(on ? on->AsString() : ".", json, owner.matches, *owner.type);
        return [index](void* out, const Links& links) {
            *static_cast<ValueSource*>(out) = [value = Value(links.objects[index])] { return value; };
        };
    }

    static Recipe Compile(const Json& json, const Json& name, const Scope& scope) {
        const auto [owner, member] = Slot<Types>().Member(name.AsString(), name);
        if (member.isStream != (json.Find("observe") != nullptr)) {
            name.Fail("{} {}", name.AsString(), member.isStream ? "can only be observed" : "is no stream");
        }
        const Json* given = json.Find("args");
        if ((given ? given->AsArray().size() : 0) != member.parameters.size()) {
            name.Fail("{} takes {} arguments", name.AsString(), member.parameters.size());
        }
        std::vector<Recipe> arguments;
        for (const ValueType& parameter : member.parameters) {
            arguments.push_back(CompileSource(given->AsArray()[arguments.size()], scope, parameter));
        }
        const Recipe target = member.isStatic ? Recipe() : CompileTarget(json, owner, scope);
        return [member = &member, target, arguments](void* out, const Links& links) {
            auto& invocation = *static_cast<Invocation*>(out);
            invocation.member = member;
            if (target) target(&invocation.target, links);
            for (const Recipe& argument : arguments)
                invocation.arguments.push_back(Make<ValueSource>(argument, links));
        };
    }

    const MemberInfo* member = nullptr;
    ValueSource target;
    std::vector<ValueSource> arguments;
};

/// Calls at "In" and keeps the "Result".
struct Call final : ActionNode {
    static void Describe(Schema<Call>& schema) {
        schema.Base<ActionNode>();
        schema.Property("Result", &Call::result);
    }
    static Recipe Compile(const Json& json, const Scope& scope) {
        return Invocation::CompileNode<Call>(json, scope, "call");
    }
    void Invoke() override { result = invocation(); }

    Invocation invocation;
    Value result;
};

/// Calls whenever its "Result" is read.
struct Get final : Node {
    static void Describe(Schema<Get>& schema) { schema.Property("Result", &Get::Result); }
    static Recipe Compile(const Json& json, const Scope& scope) {
        return Invocation::CompileNode<Get>(json, scope, "get");
    }
    Value Result() const { return invocation(); }

    Invocation invocation;
};

/// From "In" until "Stop" or the next "In", calls "Each" for every "Value" of a stream or a wired event.
struct Observe final : Node {
    static void Describe(Schema<Observe>& schema) {
        schema.Method("In", &Observe::In);
        schema.Method("Stop", &Observe::Stop);
        schema.Output("Each", &Observe::each);
        schema.Property("Value", &Observe::value);
    }
    static Recipe Compile(const Json& json, const Scope& scope) {
        return Invocation::CompileNode<Observe>(json, scope, "observe");
    }
    void In() {
        invocation().As<Stream<Value>>().Subscribe(watch.Renew(WhileRunning()), [this](const Value& next) {
            if (Owner().IsPaused()) return;
            value = next;
            each();
        });
    }
    void Stop() { watch.Dispose(); }

    Invocation invocation;
    FlowOut each;
    Value value;
    Subscription watch;
};

/// Picks the component of one class from the object that "of" stands for, where several would fit an input.
struct GetComponent final : Node {
    struct ClassName {
        friend void Decode(const Json& json, ClassName& out) {
            out.matches = Slot<Types>().Class(json.AsString(), json).matches;
            if (!out.matches) json.Fail("a {} is not found on an object", json.AsString());
        }
        Matcher matches = nullptr;
    };

    static void Describe(Schema<GetComponent>& schema) {
        schema.Required("of", &GetComponent::object);
        schema.Required("class", &GetComponent::wanted);
        schema.Property("Result", &GetComponent::Result);
    }
    Tracked* Result() const {
        GameObject* owner = object.Get();
        return owner ? owner->StandIn(wanted.matches) : nullptr;
    }

    Input<GameObject*> object;
    ClassName wanted;
};

}  // namespace

void RegisterMemberNodes(Types& types) {
    types.Add<Call>();
    types.Add<Get>();
    types.Add<GetComponent>();
    types.Add<Observe>();
}

}  // namespace engine
