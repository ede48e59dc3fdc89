/*
 * Builds the `SignalRaise` for each way of raising a signal and passes it to `Raise`, which emits
 * it.
 */
#include "engine/graph/Signal.h"

#include "engine/data/Schema.h"

namespace engine {

void Signal::Describe(Schema<Signal>& schema) {
    schema.Method("Raise", &Signal::RaiseFromData);
}

void Signal::RaiseFrom(GameObject& sender, std::vector<Value> arguments) const {
    Raise({sender, nullptr, true, std::move(arguments)});
}

void Signal::RaiseOn(GameObject& object, std::vector<Value> arguments) const {
    Raise({object, object, false, std::move(arguments)});
}

void Signal::RaiseFromData(const Signal& signal) {
    // Sender, receiver and arguments keep their defaults.
    signal.Raise({.IsGlobal = true});
}

}  // namespace engine
