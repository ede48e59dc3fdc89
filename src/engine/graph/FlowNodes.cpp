/*
 * Steers flows that have begun, and acts on variables, signals and templates. Nodes built on
 * ActionNode put their work in Invoke; the others take the flow at In and decide when and where it
 * leaves by calling a FlowOut. Inputs are read when the flow arrives, so they follow changes made
 * since the graph started. Wait also heeds pausing and stopping, as it holds a flow over time.
 */
#include "engine/core/Clock.h"
#include "engine/data/Types.h"
#include "engine/graph/GeneralNodes.h"
#include "engine/graph/Node.h"
#include "engine/graph/Signal.h"
#include "engine/reactive/Timers.h"
#include "engine/scene/Template.h"

namespace engine {

namespace {

struct Branch final : Node {
    static void Describe(Schema<Branch>& schema) {
        schema.Required("if", &Branch::condition);
        schema.Method("In", &Branch::In);
        schema.Output("True", &Branch::whenTrue);
        schema.Output("False", &Branch::whenFalse);
    }
    void In() const { condition.Get() ? whenTrue() : whenFalse(); }

    Input<bool> condition;
    FlowOut whenTrue;
    FlowOut whenFalse;
};

/// Goes on after "seconds" of game time, or after "frames". Entering it again starts the wait anew.
struct Wait final : Node {
    static void Describe(Schema<Wait>& schema) {
        schema.Field("seconds", &Wait::seconds);
        schema.Field("frames", &Wait::frames);
        schema.Method("In", &Wait::In);
        schema.Output("Out", &Wait::out);
    }
    void In() {
        overdue = false;
        const Stream<> wait = seconds.IsSet() ? Timer(seconds.Get()) : AfterFrames(frames, Phase::Graphs);
        // Renewing ends the earlier subscription, so one wait runs at a time, and the lifespan
        // ends it when the graph stops.
        wait.Subscribe(waiting.Renew(WhileRunning()), [this] {
            // The timer runs on during a pause. A wait of 2 s that is paused at 1 s goes on at 2 s
            // if unpaused by then; if unpaused at 5 s, it goes on at 5 s.
            overdue = Owner().IsPaused();
            if (!overdue) out();
        });
    }
    void OnGraphUnpaused() override {
        // Cleared before the flow leaves, since that flow may come back to In.
        if (std::exchange(overdue, false)) out();
    }
    void OnGraphStopped() override { overdue = false; }

    Input<float> seconds;
    int frames = 1;
    FlowOut out;
    Subscription waiting;
    bool overdue = false;  ///< The time ran out while the graph was paused.
};

/// Lets a flow through at most once in "seconds".
struct Cooldown final : Node {
    static void Describe(Schema<Cooldown>& schema) {
        schema.Required("seconds", &Cooldown::seconds);
        schema.Method("In", &Cooldown::In);
        schema.Output("Out", &Cooldown::out);
    }
    void In() {
        if (Clock::Time() < openAt) return;
        // Set before the flow leaves, so that one that loops back at once meets the new time. With
        // 2 seconds and an entry at 10, an entry at 11.9 is dropped and one at 12 passes. A stop
        // of the graph does not reset it.
        openAt = Clock::Time() + seconds.Get();
        out();
    }

    Input<float> seconds;
    FlowOut out;
    double openAt = 0;
};

struct ForEach final : Node {
    static void Describe(Schema<ForEach>& schema) {
        schema.Required("list", &ForEach::list);
        schema.Method("In", &ForEach::In);
        schema.Output("Each", &ForEach::each);
        schema.Output("Out", &ForEach::out);
        schema.Property("Item", &ForEach::item);
    }
    void In() {
        for (const Value& next : list.Get()) {
            // Written before the flow leaves, as nodes on it read the item. The loop does not wait
            // for them: a Wait on that flow is renewed by each item and goes on once, with the
            // last one.
            item = next;
            each();
        }
        // An empty list comes straight here and leaves the earlier item in place.
        out();
    }

    Input<Value::List> list;
    FlowOut each;
    FlowOut out;
    Value item;
};

/// { "set": "TempVars/PlayerDied", "value": true }
struct Set final : ActionNode {
    static void Describe(Schema<Set>& schema) {
        schema.Base<ActionNode>();
        schema.Required("set", &Set::variable);
        schema.Field("value", &Set::value);
    }
    // Goes through Variable::Set, so a value of a wrong kind throws, and one equal to the present
    // value sets off no OnChanged.
    void Invoke() override { variable.Get().Set(value.Get()); }

    VariableName variable;
    Input<Value> value;
};

/// Raises a signal for every graph, with the graph's object as the sender.
struct RaiseSignal final : ActionNode {
    static void Describe(Schema<RaiseSignal>& schema) {
        schema.Base<ActionNode>();
        schema.Required("signal", &RaiseSignal::signal);
        schema.Field("argument", &RaiseSignal::argument);
    }
    void Invoke() override {
        // An unset argument gives an empty list, which OnSignal shows as none.
        signal.Get()->RaiseFrom(Agent(), argument.IsSet() ? Value::List{argument.Get()} : Value::List());
    }

    Input<Asset<Signal>> signal;
    Input<Value> argument;
};

/// Makes a copy of a template under "parent", at "position" if that is given.
struct Instantiate final : ActionNode {
    static void Describe(Schema<Instantiate>& schema) {
        schema.Base<ActionNode>();
        schema.Required("template", &Instantiate::source);
        schema.Field("position", &Instantiate::position);
        schema.Field("parent", &Instantiate::parent);
        schema.Property("Result", &Instantiate::copy);
    }
    void Invoke() override {
        const Template& original = *source.Get();
        copy = position.IsSet() ? original.Instantiate(position.Get(), {}, parent.Get())
                                : original.Instantiate(parent.Get());
    }

    Input<Asset<Template>> source;
    Input<Vec3> position;
    Input<GameObject*> parent;
    Handle<GameObject> copy;
};

}  // namespace

void RegisterFlowNodes(Types& types) {
    types.Add<Branch>();
    types.Add<Wait>();
    types.Add<Cooldown>();
    types.Add<ForEach>();
    types.Add<Set>();
    types.Add<RaiseSignal>();
    types.Add<Instantiate>();
}

}  // namespace engine
