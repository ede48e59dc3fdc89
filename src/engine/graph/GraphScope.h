#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/graph/Node.h"

namespace engine {

/// Compiles one graph. Paths are resolved as seen from the owner's object.
/// In `Links::nodes` the nodes come first and the owner last.
class GraphScope final : public Scope {
public:
    struct Port {
        std::size_t node = 0;
        std::string_view name;  ///< Empty for the default.
    };

    /// A recipe for a `GraphOwner`: it gives the owner its variables and nodes.
    static Recipe Compile(const Json& graph, const Json* ownVariables, const Scope& outer);

    /// The graph that `scope` is; fails at `place` outside one.
    static const GraphScope& Of(const Scope& scope, const Json& place);
    static GraphOwner& OwnerIn(const Links& links);
    static bool IsNode(const Json& json);

    /// Adds a node without a name and gives its index.
    std::size_t AddInPlace(const Json& json) const;
    /// "node" or "node.Port".
    Port FindPort(std::string_view text, const Json& place) const;
    const ClassInfo& TypeOfNode(std::size_t index) const { return *nodes[index].type; }
    const MemberInfo& ValueOutput(Port port, const Json& place) const;
    /// What a node that calls a member by name will give.
    std::optional<ValueKind> ResultKind(std::size_t index) const;
    const VariableType& TypeOfVariable(const Json& name) const;

    std::size_t Resolve(std::string_view path, const Json& place, Matcher wanted,
                        const std::type_info& type) const override {
        return outer.Resolve(path, place, wanted, type);
    }

private:
    struct Planned {
        std::string name;
        const ClassInfo* type;
        const Json* json;
    };
    struct Wire {
        std::size_t from;
        const FieldInfo* output;
        std::size_t to;
        const MemberInfo* input;
    };

    explicit GraphScope(const Scope& outer) : outer(outer) {}
    void AddNamed(const std::string& name, const ClassInfo& type, const Json& json);
    const FieldInfo* FlowOutput(Port port) const;
    void AddWires(const Json& chain, std::vector<Wire>& wires) const;

    const Scope& outer;
    std::map<std::string, const VariableType*, std::less<>> variables;
    /// Compiling a node's fields may add nodes.
    mutable std::deque<Planned> nodes;
};

}  // namespace engine
