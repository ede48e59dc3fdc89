#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/graph/Node.h"
#include "engine/reactive/Timers.h"

namespace engine {

/// A question that a transition or a flow asks; its "Result" is `OnCheck`.
class ConditionTask : public Node {
public:
    static void Describe(Schema<ConditionTask>& schema);

protected:
    virtual bool OnCheck() = 0;
};

/// Something that a state does, from when it is entered until the task ends or the state is left.
class ActionTask : public Node {
protected:
    virtual void OnExecute() {}
    /// Each frame while it runs.
    virtual void OnUpdate() {}
    /// When it has ended, or was cut short.
    virtual void OnStop() {}
    void EndAction();

private:
    friend class State;
    bool executing = false;
};

/// A state of a graph's state machine; the first one listed is entered when the graph starts.
///
///     "grazing": { "actions": [ { "type": "Wander", "speed": 1.5 } ],
///                  "transitions": [ { "to": "fleeing", "when": { "var": "Scared" } },
///                                   { "to": "dead", "on": "Die" },
///                                   { "to": "resting", "after": 8 },
///                                   { "to": "resting" } ] }        // once all actions have ended
///
/// Transitions are tried in order once a frame, except those "on" an event, which are taken at once. A state
/// is also a node: "In" enters it, and "Enter", "Update" and "Exit" are flow outputs.
class State final : public Node {
public:
    static void Describe(Schema<State>& schema);

    void Enter();

private:
    /// A node written in place, or a state by its name.
    template <class T>
    struct Link {
        static Recipe Compile(const Json& json, const Scope& scope);
        T* node = nullptr;
    };

    struct Transition {
        static void Describe(Schema<Transition>& schema);
        Link<State> to;
        Input<bool> when;
        Input<float> after;  ///< Seconds in the state, read when it is entered.
        std::string on;
        float due = 0;
    };

    void OnGraphStopped() override;
    void Leave();
    void Pulse();
    void Tick();
    bool Holds(const Transition& transition) const;

    std::vector<Link<ActionTask>> actions;
    std::vector<Transition> transitions;
    FlowOut entered;
    FlowOut updated;
    FlowOut left;
    Subscription stay;
    Beat beat;
    std::uint32_t visits = 0;  ///< Times that it has been entered.
    float elapsed = 0;
};

}  // namespace engine
