/*
 * Takes a graph through its life: start, pause, stop and start again. Each run has its own
 * lifespan in "running", and Tell passes each step to the nodes in turn. Start makes the first run
 * and OnEnable the later ones, with "initialised" telling them apart.
 */
#include "engine/graph/GraphOwner.h"

#include "engine/core/Faults.h"
#include "engine/graph/GraphScope.h"
#include "engine/graph/State.h"

namespace engine {

// Defined here, where Node is complete, as the header just declares it and the vector of
// unique_ptr must be able to destroy it.
GraphOwner::GraphOwner() = default;
GraphOwner::~GraphOwner() = default;

void GraphOwner::Describe(Schema<GraphOwner>& schema) {
    schema.Method("StartGraph", &GraphOwner::StartGraph);
    schema.Method("PauseGraph", &GraphOwner::PauseGraph);
    schema.Method("StopGraph", &GraphOwner::StopGraph);
    schema.Method("SendEvent", &GraphOwner::SendEvent);
}

Recipe GraphOwner::Compile(const Json& json, const Scope& scope) {
    json.AllowOnly({"type", "graph", "variables", "enabled"});
    const Json& graph = json.At("graph");
    return [fill = GraphScope::Compile(graph.IsString() ? Assets::Get(graph) : graph, json.Find("variables"),
                                       scope),
            enabled = Read(json, "enabled", true)](void* out, const Links& links) {
        static_cast<GraphOwner*>(out)->SetEnabled(enabled);
        fill(out, links);
    };
}

void GraphOwner::Start() {
    if (!initialised) StartGraph();
}

void GraphOwner::OnEnable() {
    if (initialised) StartGraph();
}

void GraphOwner::StartGraph() {
    if (IsRunning()) {
        if (std::exchange(paused, false)) Tell(&Node::OnGraphUnpaused);
        return;
    }
    const Lifespan run = running.Renew(Lifetime());
    if (!std::exchange(initialised, true)) Tell(&Node::OnInit);
    Tell(&Node::OnGraphStarted);
    // A node may have stopped the graph in the round before, or stopped and restarted it; the
    // lifespan belongs to this start alone and is then dead.
    if (run.Alive()) Tell(&Node::OnPostGraphStarted);
    if (run.Alive() && firstState && !currentState) firstState->Enter();
}

void GraphOwner::PauseGraph() {
    if (IsRunning() && !std::exchange(paused, true)) Tell(&Node::OnGraphPaused);
}

void GraphOwner::StopGraph() {
    if (!IsRunning()) return;
    // Ends the run first, so that a StopGraph called from OnGraphStopped returns at once.
    running.Dispose();
    paused = false;
    Tell(&Node::OnGraphStopped);
}

Stream<> GraphOwner::ObserveEvent(const std::string& name) const {
    // The name is copied because the stream outlives this call.
    return events.Observe().Filter([name](const std::string& sent) { return sent == name; }).AsUnit();
}

void GraphOwner::Tell(void (Node::*step)()) const {
    for (const auto& node : nodes) Guard(node.get(), [&] { (*node.*step)(); });
}

}  // namespace engine
