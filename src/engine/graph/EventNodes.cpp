/*
 * Starts flows: each node waits for something to happen and then calls its FlowOut. Those with a
 * source to listen to subscribe through Listen, and do so again at every start of the graph.
 * OnSignal writes its results before it calls the output, because nodes further along read them.
 */
#include "engine/data/Types.h"
#include "engine/graph/GeneralNodes.h"
#include "engine/graph/Node.h"
#include "engine/graph/Signal.h"
#include "engine/reactive/Timers.h"

namespace engine {

namespace {

struct OnStart final : Node {
    static void Describe(Schema<OnStart>& schema) { schema.Output("Out", &OnStart::out); }
    // Waits for the second round of the start, when the nodes have had OnGraphStarted, so a signal
    // raised from here already finds the OnSignal nodes listening.
    void OnPostGraphStarted() override { out(); }

    FlowOut out;
};

/// Each frame, or "every" so many seconds.
struct OnUpdate final : Node {
    static void Describe(Schema<OnUpdate>& schema) {
        schema.Field("every", &OnUpdate::every);
        schema.Output("Out", &OnUpdate::out);
    }
    void OnGraphStarted() override {
        // The interval is read once per start; a later change of "every" counts from the next
        // start.
        Listen(every.IsSet() ? Interval(every.Get()) : Every(Phase::Graphs), [this] { out(); });
    }

    Input<float> every;
    FlowOut out;
};

/// A named event that was sent to the graph's owner.
struct OnEvent final : Node {
    static void Describe(Schema<OnEvent>& schema) {
        schema.Required("name", &OnEvent::name);
        schema.Output("Out", &OnEvent::out);
    }
    void OnGraphStarted() override {
        Listen(Owner().ObserveEvent(name), [this] { out(); });
    }

    std::string name;
    FlowOut out;
};

/// A raise that is global, or meant for the graph's object.
struct OnSignal final : Node {
    static void Describe(Schema<OnSignal>& schema) {
        schema.Required("signal", &OnSignal::signal);
        schema.Output("Out", &OnSignal::out);
        schema.Property("Sender", &OnSignal::sender);
        schema.Property("Argument", &OnSignal::argument);
    }
    void OnGraphStarted() override {
        Listen(signal.Get()->Observe(), [this](const SignalRaise& raise) {
            if (!raise.IsGlobal && raise.Receiver != &Agent()) return;
            sender = raise.Sender;
            // Without arguments the node shows none, instead of keeping the one of an earlier
            // raise. Arguments after the first are not passed on.
            argument = raise.Args.empty() ? Value() : raise.Args.front();
            out();
        });
    }

    Input<Asset<Signal>> signal;
    FlowOut out;
    Handle<GameObject> sender;
    Value argument;
};

/// Once when the graph starts, then at each change of a variable.
struct OnChanged final : Node {
    static void Describe(Schema<OnChanged>& schema) {
        schema.Required("variable", &OnChanged::variable);
        schema.Output("Out", &OnChanged::out);
    }
    void OnPostGraphStarted() override {
        // Listens in the second round because its first flow leaves at once, and the other nodes
        // should be listening by then.
        Listen(variable.Get().ObserveChanged().StartWith(), [this] { out(); });
    }

    VariableName variable;
    FlowOut out;
};

}  // namespace

void RegisterEventNodes(Types& types) {
    types.Add<OnStart>();
    types.Add<OnUpdate>();
    types.Add<OnEvent>();
    types.Add<OnSignal>();
    types.Add<OnChanged>();
}

}  // namespace engine
