/*
 * Compiles a graph from JSON into a recipe that builds its nodes on a GraphOwner. The scope first
 * collects a plan: variables, then named states and nodes, and then those written in place, which
 * come to light as the others compile. A node's index in this plan identifies it throughout, in
 * wires and in the list of made objects. The recipe later creates the nodes, fills them and joins
 * their ports.
 */
#include "engine/graph/GraphScope.h"

#include <algorithm>
#include <array>

#include "engine/core/Text.h"
#include "engine/data/Types.h"
#include "engine/graph/State.h"

namespace engine {

namespace {

/// Keys that say a node's type by themselves.
constexpr std::array<std::pair<const char*, const char*>, 4> kVerbs{
    {{"call", "Call"}, {"get", "Get"}, {"observe", "Observe"}, {"set", "Set"}}};

const char* TypeOfVerb(const Json& json) {
    // The first key in table order wins, so an object with both "get" and "set" is a Get.
    const auto verb = std::ranges::find_if(kVerbs, [&](const auto& entry) { return json.Find(entry.first); });
    return verb == kVerbs.end() ? nullptr : verb->second;
}

const ClassInfo& NodeType(const Json& json) {
    const Types& types = Slot<Types>();
    const char* implied = json.Find("type") ? nullptr : TypeOfVerb(json);
    const ClassInfo& type = implied ? types.Class(implied, json) : types.Creatable(json.At("type"));
    // Makes a throwaway instance to test, since the later cast to Node is unchecked.
    if (!IsA<Node>(*type.create())) json.Fail("{} is no node", type.name);
    return type;
}

const Json::Object& MembersOf(const Json& object, const char* key) {
    static const Json::Object kNone;
    return object.Find(key) ? object.At(key).AsObject() : kNone;
}

}  // namespace

Recipe GraphScope::Compile(const Json& graph, const Json* ownVariables, const Scope& outer) {
    graph.AllowOnly({"variables", "nodes", "states", "flow"});
    GraphScope scope(outer);

    // The owner's variables stand in for the graph's of the same name.
    Json variables = Json::Object(MembersOf(graph, "variables"));
    for (const auto& [name, value] : ownVariables ? ownVariables->AsObject() : Json::Object())
        variables.Set(name, value);
    // Must precede the compiling of nodes, which can look a variable's type up through
    // TypeOfVariable.
    scope.variables = Blackboard::Declarations(variables);

    // States go first, so the first one gets index 0 and becomes the owner's firstState.
    for (const auto& [name, json] : MembersOf(graph, "states")) scope.AddNamed(name, ClassOf<State>(), json);
    const bool hasStates = !scope.nodes.empty();
    for (const auto& [name, json] : MembersOf(graph, "nodes")) scope.AddNamed(name, NodeType(json), json);

    std::vector<std::pair<const ClassInfo*, Recipe>> nodes;
    // Compiling a node may add in-place ones to the plan, so the size is read anew: with two named
    // nodes, one of which holds another, the loop runs three times.
    while (nodes.size() < scope.nodes.size()) {
        const Planned& node = scope.nodes[nodes.size()];
        nodes.emplace_back(node.type, node.type->compile(*node.json, scope));
    }
    std::vector<Wire> wires;
    if (const Json* flow = graph.Find("flow")) {
        for (const Json& chain : flow->AsArray()) scope.AddWires(chain, wires);
    }

    // Variables compile against the outer scope, so their literals do not see the nodes of this
    // graph.
    return [fillVariables = Blackboard::Compile(variables, outer), nodes, wires, hasStates](
               void* out, const Links& links) {
        auto& owner = *static_cast<GraphOwner*>(out);
        fillVariables(&owner.variables, links);
        std::vector<Tracked*> made;
        // The nodes are all created before the first is filled, so a recipe can link to one that
        // comes later. The owner goes in last: with three nodes it is made[3], which leaves the
        // indices alone and lets OwnerIn take back().
        for (const auto& [type, fill] : nodes) {
            Node& node = *owner.nodes.emplace_back(static_cast<Node*>(type->create().release()));
            node.owner = &owner;
            made.push_back(&node);
        }
        made.push_back(&owner);
        // The cast to void* gives the start of the whole object, which a recipe casts straight to
        // its concrete type.
        for (std::size_t i = 0; i < nodes.size(); ++i)
            nodes[i].second(dynamic_cast<void*>(made[i]), {links.objects, made});
        for (const Wire& wire : wires) {
            auto& output = *static_cast<FlowOut*>(wire.output->locate(dynamic_cast<void*>(made[wire.from])));
            output.connections.push_back({owner.nodes[wire.to].get(), wire.input});
        }
        if (hasStates) owner.firstState = static_cast<State*>(owner.nodes.front().get());
    };
}

const GraphScope& GraphScope::Of(const Scope& scope, const Json& place) {
    const auto* graph = dynamic_cast<const GraphScope*>(&scope);
    if (!graph) place.Fail("this only has a meaning inside a graph");
    return *graph;
}

GraphOwner& GraphScope::OwnerIn(const Links& links) {
    return static_cast<GraphOwner&>(*links.nodes.back());
}

bool GraphScope::IsNode(const Json& json) {
    return json.Find("type") || TypeOfVerb(json);
}

// Const, so that it can be called with the const scope that nodes compile against. The entry is
// nameless, so FindPort cannot reach it and the returned index is the way to it. The JSON is kept
// by pointer and must last until Compile gets to it.
std::size_t GraphScope::AddInPlace(const Json& json) const {
    const ClassInfo& type = NodeType(json);
    nodes.push_back({"", &type, &json});
    return nodes.size() - 1;
}

void GraphScope::AddNamed(const std::string& name, const ClassInfo& type, const Json& json) {
    // States and nodes share one list, and a second entry of the same name would be out of
    // FindPort's reach.
    if (std::ranges::count(nodes, name, &Planned::name))
        json.Fail("\"{}\" names both a state and a node", name);
    nodes.push_back({name, &type, &json});
}

// "check.True" gives the node check and the port True; "check" gives an empty port, whose default
// each caller picks. The port name is a view into the text, which must outlive it.
GraphScope::Port GraphScope::FindPort(std::string_view text, const Json& place) const {
    const std::size_t dot = text.find('.');
    const std::string_view name = text.substr(0, dot);
    const auto node = std::ranges::find(nodes, name, &Planned::name);
    if (name.empty() || node == nodes.end()) place.Fail("there is no node \"{}\"", name);
    return {static_cast<std::size_t>(node - nodes.begin()),
            dot == std::string_view::npos ? "" : text.substr(dot + 1)};
}

const MemberInfo& GraphScope::ValueOutput(Port port, const Json& place) const {
    const ClassInfo& type = TypeOfNode(port.node);
    const std::string_view name = port.name.empty() ? "Result" : port.name;
    const MemberInfo* output = type.FindMember(name);
    // A value output is a member that returns something and takes nothing, so it can be read
    // without arguments.
    if (!output || output->result == ValueKind::None || !output->parameters.empty()) {
        place.Fail("{} has no value output \"{}\"", type.name, name);
    }
    return *output;
}

std::optional<ValueKind> GraphScope::ResultKind(std::size_t index) const {
    const Json& json = *nodes[index].json;
    const Json* member = json.Find("get") ? json.Find("get") : json.Find("call");
    if (!member) return std::nullopt;
    return Slot<Types>().Member(member->AsString(), *member).second.result;
}

const VariableType& GraphScope::TypeOfVariable(const Json& name) const {
    const auto found = variables.find(name.AsString());
    if (found == variables.end()) name.Fail("the graph has no variable \"{}\"", name.AsString());
    return *found->second;
}

const FieldInfo* GraphScope::FlowOutput(Port port) const {
    const FieldInfo* field = TypeOfNode(port.node).FindField(port.name.empty() ? "Out" : port.name);
    // Null instead of a failure, as AddWires also uses this to ask which way a port leads.
    return field && *field->type == typeid(FlowOut) ? field : nullptr;
}

void GraphScope::AddWires(const Json& chain, std::vector<Wire>& wires) const {
    const std::vector<std::string_view> steps = Split(chain.AsString(), "->");
    if (steps.size() < 2) chain.Fail("expected \"node.Output -> node.Input\"");
    Port from = FindPort(steps.front(), chain);
    for (std::size_t i = 1; i < steps.size(); ++i) {
        const FieldInfo* output = FlowOutput(from);
        if (!output) {
            chain.Fail("{} has no flow output \"{}\"", TypeOfNode(from.node).name,
                       from.name.empty() ? "Out" : from.name);
        }
        // In the middle of a chain a port may be the way in or the way on.
        const Port to = FindPort(steps[i], chain);
        // In "start -> check.True -> wait" True is an output, so the wires run from start.Out to
        // check.In and from check.True to wait.In. In the last place a port is read as an input.
        const bool leadsOn = i + 1 < steps.size() && FlowOutput(to);
        const std::string_view name = leadsOn || to.name.empty() ? "In" : to.name;
        const MemberInfo* input = TypeOfNode(to.node).FindMember(name);
        if (!input || input->result != ValueKind::None || !input->parameters.empty()) {
            chain.Fail("{} has no flow input \"{}\"", TypeOfNode(to.node).name, name);
        }
        wires.push_back({from.node, output, to.node, input});
        // After a port that was a way in, the chain leaves by the default, Out.
        from = leadsOn ? to : Port{to.node};
    }
}

}  // namespace engine
