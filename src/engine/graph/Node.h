#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/data/Schema.h"
#include "engine/graph/GraphOwner.h"
#include "engine/scene/GameObject.h"

namespace engine {

class Variable;

/// A flow output. Calling it runs whatever is connected, in order, before it returns, and lets their
/// exceptions through. It does nothing once the graph has stopped.
class FlowOut {
public:
    void operator()() const;

private:
    friend class GraphScope;
    struct Connection {
        Node* node;
        const MemberInfo* input;
    };
    std::vector<Connection> connections;
};

using ValueSource = std::function<Value()>;
/// Makes a `ValueSource` of an input as `Input` describes it.
Recipe CompileSource(const Json& json, const Scope& scope, const ValueType& wanted);

/// A value input or parameter of a node, read anew at each use. In data it is one of:
///
///     2.5, "Reach", "resources/Wood"            a literal of its type
///     { "from": "choose.Influencer" }           another node's value output; "Result" if none is named
///     { "var": "Target" }                       a variable of the graph's owner
///     { "bind": "GameConfigs/Speed" }           a variable of a global blackboard
///     { "type": "Not", "value": … }             the "Result" of a node written in place
template <class T>
class Input {
public:
    Input() = default;
    /// The value when data gives none.
    explicit Input(T fallback) : source([value = Value(fallback)] { return value; }) {}

    static Recipe Compile(const Json& json, const Scope& scope) {
        return [fill = CompileSource(json, scope, ValueTypeOf<T>())](void* out, const Links& links) {
            fill(&static_cast<Input*>(out)->source, links);
        };
    }

    bool IsSet() const { return static_cast<bool>(source); }
    T Get() const { return (source ? source() : Value()).template As<T>(); }

private:
    ValueSource source;
};

/// Names a variable to write or to watch: "Target" of the graph's owner, or the global "TempVars/PlayerDied".
class VariableName {
public:
    static Recipe Compile(const Json& json, const Scope& scope);

    /// Throws when a global one does not exist.
    Variable& Get() const;

private:
    Variable* local = nullptr;
    std::string blackboard;
    std::string variable;
};

/// A node of a graph. Its `Describe` declares its ports:
///
///     schema.Method("In", &Branch::In);               // flow input: no parameters, no result
///     schema.Output("True", &Branch::whenTrue);       // flow output: a FlowOut
///     schema.Field("condition", &Branch::condition);  // value input: an Input<T>
///     schema.Property("Result", &Not::Result);        // value output
class Node : public Tracked {
public:
    std::string Path() const override;

protected:
    GraphOwner& Owner() const { return *owner; }
    /// The object that runs the graph.
    GameObject& Agent() const { return owner->Object(); }
    /// Until the owner is destroyed.
    Lifespan Lifetime() const { return owner->Lifetime(); }
    /// Until the graph stops.
    Lifespan WhileRunning() const { return owner->WhileRunning(); }

    /// For event nodes: subscribes until the graph stops, and misses what comes while it is paused.
    template <class T, class F>
    void Listen(const Stream<T>& stream, F handler) const {
        stream.Filter([this] { return !owner->IsPaused(); }).Subscribe(WhileRunning(), handler);
    }

    /// Once, when the graph first starts.
    virtual void OnInit() {}
    virtual void OnGraphStarted() {}
    /// After every node's `OnGraphStarted`.
    virtual void OnPostGraphStarted() {}
    virtual void OnGraphPaused() {}
    virtual void OnGraphUnpaused() {}
    virtual void OnGraphStopped() {}

private:
    friend class FlowOut;
    friend class GraphOwner;
    friend class GraphScope;

    GraphOwner* owner = nullptr;
};

/// A node that does one thing at "In" and goes on at "Out".
class ActionNode : public Node {
public:
    static void Describe(Schema<ActionNode>& schema);

protected:
    virtual void Invoke() = 0;

private:
    void In();

    FlowOut out;
};

}  // namespace engine
