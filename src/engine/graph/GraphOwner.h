#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/graph/Blackboard.h"
#include "engine/scene/Component.h"

namespace engine {

class Node;
class State;

/// Runs a graph on its object: from its start, and anew whenever it is enabled again, until it is disabled.
/// Its fields are "graph" (an asset's name, or the graph in place), "variables" and "enabled".
/// ARCHITECTURE.md shows what a graph looks like.
class GraphOwner final : public Component {
public:
    static void Describe(Schema<GraphOwner>& schema);
    static Recipe Compile(const Json& json, const Scope& scope);

    GraphOwner();
    ~GraphOwner() override;

    /// Starts a stopped graph, or unpauses a paused one.
    void StartGraph();
    /// Events, states and waits stand still.
    void PauseGraph();
    void StopGraph();
    /// Also while paused.
    bool IsRunning() const { return running.Alive(); }
    bool IsPaused() const { return paused; }
    Lifespan WhileRunning() const { return running.Span(); }

    /// Heard by the graph's `OnEvent` nodes and by the transitions of its current state.
    void SendEvent(const std::string& name) const { events.Emit(name); }
    Stream<> ObserveEvent(const std::string& name) const;

    Blackboard& Variables() { return variables; }

private:
    friend class GraphScope;
    friend class State;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override { StopGraph(); }
    /// A fault in one node does not keep the others from being told.
    void Tell(void (Node::*step)()) const;

    Blackboard variables;
    std::vector<std::unique_ptr<Node>> nodes;
    State* firstState = nullptr;
    State* currentState = nullptr;
    Subject<std::string> events;
    Subscription running;
    bool paused = false;
    bool initialised = false;
};

}  // namespace engine
