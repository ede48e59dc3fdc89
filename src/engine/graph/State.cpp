/*
 * Runs a graph's state machine, whose current state is kept in the owner. `Enter` leaves the
 * current state, subscribes to events, joins the frame beat and starts the actions; `Tick` then
 * updates the actions and tries the transitions each frame. Event subscriptions and the beat hang
 * on the lifespan from `stay`, which `Leave` ends. Actions, flow outputs and conditions may change
 * the state while these methods run, so they check again before going on.
 */
#include "engine/graph/State.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/graph/GraphScope.h"
#include "engine/reactive/Timers.h"

namespace engine {

void ConditionTask::Describe(Schema<ConditionTask>& schema) {
    schema.Property("Result", &ConditionTask::OnCheck);
}

void ActionTask::EndAction() {
    // The flag is cleared before `OnStop`, so a second call, even from within `OnStop`, does
    // nothing.
    if (std::exchange(executing, false)) OnStop();
}

template <class T>
Recipe State::Link<T>::Compile(const Json& json, const Scope& scope) {
    const GraphScope& graph = GraphScope::Of(scope, json);
    const std::size_t index =
        json.IsString() ? graph.FindPort(json.AsString(), json).node : graph.AddInPlace(json);
    // The cast in the recipe checks nothing, so an instance is created here just to test its type.
    if (!IsA<T>(*graph.TypeOfNode(index).create())) json.Fail("this is no {}", TypeName(typeid(T)));
    return [index](void* out, const Links& links) {
        static_cast<Link*>(out)->node = static_cast<T*>(links.nodes[index]);
    };
}

void State::Transition::Describe(Schema<Transition>& schema) {
    schema.Required("to", &Transition::to);
    schema.Field("when", &Transition::when);
    schema.Field("after", &Transition::after);
    schema.Field("on", &Transition::on);
}

void State::Describe(Schema<State>& schema) {
    schema.Field("actions", &State::actions);
    schema.Field("transitions", &State::transitions);
    schema.Method("In", &State::Enter);
    schema.Output("Enter", &State::entered);
    schema.Output("Update", &State::updated);
    schema.Output("Exit", &State::left);
}

// Leaving runs `OnStop` and the "Exit" output, which may enter another state, so this repeats
// until none is current.
void State::Enter() {
    while (State* previous = Owner().currentState) previous->Leave();
    Owner().currentState = this;
    const Lifespan span = stay.Renew(WhileRunning());
    ++visits;
    const auto unpaused = [this] { return !Owner().IsPaused(); };

    elapsed = 0;
    for (Transition& transition : transitions) {
        transition.due = transition.after.Get();
        if (transition.on.empty()) continue;
        Owner().ObserveEvent(transition.on).Filter(unpaused).Subscribe(span, [this, &transition] {
            if (Holds(transition)) transition.to.node->Enter();
        });
    }
    // A crowd's states tick every frame: a beat of their own, and the pause asked for here, spare a record
    // or two to visit for each.
    beat.Join<&State::Pulse>(Phase::Graphs, span, *this);

    entered();
    for (const auto& [action] : actions) {
        // "Enter" or an earlier action may have left the state; the remaining actions must not
        // start then.
        if (!span.Alive()) return;
        action->executing = true;
        action->OnExecute();
    }
}

void State::OnGraphStopped() {
    if (Owner().currentState == this) Leave();
}

void State::Leave() {
    // Cleared first, so that a state entered from `OnStop` or "Exit" does not leave this one a
    // second time.
    Owner().currentState = nullptr;
    stay.Dispose();
    for (const auto& [action] : actions) action->EndAction();
    left();
}

void State::Pulse() {
    if (!Owner().IsPaused()) Tick();
}

void State::Tick() {
    // Asked of the beat, which lies in this record, rather than of the stay itself: the same, unless the
    // state is entered again meanwhile, which the count of visits tells.
    const std::uint32_t visit = visits;
    const auto staying = [&] { return visits == visit && beat.Alive(); };
    elapsed += Clock::DeltaTime();
    updated();
    for (const auto& [action] : actions) {
        if (action->executing && staying()) action->OnUpdate();
    }
    for (const Transition& transition : transitions) {
        // Once a transition is taken, `staying` is false and the later ones are skipped, even if
        // it led back to this state.
        if (staying() && transition.on.empty() && Holds(transition)) transition.to.node->Enter();
    }
}

bool State::Holds(const Transition& transition) const {
    // With no condition at all, the transition waits for the actions to end; a state without
    // actions passes at its first tick.
    if (!transition.when.IsSet() && !transition.after.IsSet() && transition.on.empty()) {
        return std::ranges::none_of(actions, [](const auto& action) { return action.node->executing; });
    }
    // With "after" at 8, nothing holds at 7.9 seconds, and an event that arrives then is dropped,
    // not kept for later.
    return elapsed >= transition.due && (!transition.when.IsSet() || transition.when.Get());
}

}  // namespace engine
