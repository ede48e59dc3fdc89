/*
 * Turns what data gives for a node's input into a closure that yields its value, and runs flow
 * outputs. `CompileSource` picks the form of the input and keeps indices, since the nodes
 * themselves are reached only through `Links`; the recipe it returns runs later, with the links at
 * hand, and stores the closure. From then on each read calls that closure. Flow calls and port
 * reads share one depth counter, so a loop that alternates between them is caught too.
 */
#include "engine/graph/Node.h"

#include "engine/data/Types.h"
#include "engine/graph/Blackboard.h"
#include "engine/graph/GraphScope.h"

namespace engine {

namespace {

/// Turns a graph that calls or reads itself without end into an error, before the stack runs out.
class Depth {
public:
    Depth() {
        // Throws before counting, because the destructor does not run for an object whose
        // constructor threw. With 200 guards alive the next one fails, and the count stays at 200.
        if (count >= kDeepest) throw Error("a graph runs in a loop");
        ++count;
    }
    Depth(const Depth&) = delete;
    Depth& operator=(const Depth&) = delete;
    ~Depth() { --count; }

private:
    static constexpr int kDeepest = 200;
    struct Counter {
        int value = 0;
    };
    int& count = Slot<Counter>().value;
};

void RequireKind(const Json& place, ValueKind found, ValueKind wanted) {
    if (!Converts(found, wanted)) place.Fail("expected {}, found {}", KindName(wanted), KindName(found));
}

Recipe FromPort(const Json& place, GraphScope::Port port, const GraphScope& graph, ValueKind wanted) {
    const MemberInfo& output = graph.ValueOutput(port, place);
    // A node that calls a member by name may have a more exact kind than its output declares, so
    // that kind goes first.
    RequireKind(place, graph.ResultKind(port.node).value_or(output.result), wanted);
    return [index = port.node, &output](void* out, const Links& links) {
        *static_cast<ValueSource*>(out) = [node = Value(links.nodes[index]), &output] {
            const Depth depth;
            return output.call(node, {});
        };
    };
}

Recipe FromVariable(const Json& name, const GraphScope& graph) {
    return [fill = VariableName::Compile(name, graph)](void* out, const Links& links) {
        *static_cast<ValueSource*>(out) = [variable = Make<VariableName>(fill, links)] {
            return variable.Get().Get();
        };
    };
}

}  // namespace

void FlowOut::operator()() const {
    const Depth depth;
    for (const auto& [node, input] : connections) {
        // Asked anew for each connection, as an earlier one may have stopped the graph; the rest
        // are then skipped.
        if (node->owner->IsRunning()) input->call(node, {});
    }
}

Recipe CompileSource(const Json& json, const Scope& scope, const ValueType& wanted) {
    const GraphScope& graph = GraphScope::Of(scope, json);
    if (const Json* from = json.Find("from")) {
        json.AllowOnly({"from"});
        return FromPort(json, graph.FindPort(from->AsString(), *from), graph, wanted.kind);
    }
    if (const Json* name = json.Find("var")) {
        json.AllowOnly({"var"});
        RequireKind(json, graph.TypeOfVariable(*name).kind, wanted.kind);
        return FromVariable(*name, graph);
    }
    if (const Json* name = json.Find("bind")) {
        json.AllowOnly({"bind"});
        // Without a slash the name would compile as a variable of the graph's owner.
        if (name->AsString().find('/') == std::string::npos) name->Fail("expected \"Blackboard/Variable\"");
        return FromVariable(*name, graph);
    }
    if (GraphScope::IsNode(json)) return FromPort(json, {graph.AddInPlace(json)}, graph, wanted.kind);

    const bool tagged = wanted.kind == ValueKind::Reference && json.IsObject() && json.AsObject().size() == 1;
    // The literal is built once, when the recipe runs, and each read returns a copy of it.
    return [fill = (tagged ? CompileAnyValue : wanted.compile)(json, scope)](void* out, const Links& links) {
        *static_cast<ValueSource*>(out) = [value = Make<Value>(fill, links)] { return value; };
    };
}

Recipe VariableName::Compile(const Json& json, const Scope& scope) {
    const std::string& name = json.AsString();
    if (const std::size_t slash = name.find('/'); slash != std::string::npos) {
        // Split at the first slash: "TempVars/PlayerDied" gives "TempVars" and "PlayerDied".
        // `local` stays null, which sends `Get` to the lookup by name.
        VariableName global;
        global.blackboard = name.substr(0, slash);
        global.variable = name.substr(slash + 1);
        return Constant(global);
    }
    GraphScope::Of(scope, json).TypeOfVariable(json);
    return [name](void* out, const Links& links) {
        static_cast<VariableName*>(out)->local = GraphScope::OwnerIn(links).Variables().Find(name);
    };
}

Variable& VariableName::Get() const {
    if (local) return *local;
    // Looked up at each call, so a missing global variable fails on use, not when the graph is
    // compiled.
    const GlobalBlackboard* board = GlobalBlackboard::Named(blackboard);
    Variable* found = board ? board->Find(variable) : nullptr;
    if (!found) throw Error("there is no variable \"{}/{}\"", blackboard, variable);
    return *found;
}

std::string Node::Path() const {
    return owner ? owner->Path() + "/" + Tracked::Path() : Tracked::Path();
}

void ActionNode::Describe(Schema<ActionNode>& schema) {
    schema.Method("In", &ActionNode::In);
    schema.Output("Out", &ActionNode::out);
}

void ActionNode::In() {
    Invoke();
    out();
}

}  // namespace engine
