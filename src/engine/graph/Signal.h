#pragma once

#include <vector>

#include "engine/data/Value.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/GameObject.h"

namespace engine {

/// One raise of a signal.
struct SignalRaise {
    Handle<GameObject> Sender;
    Handle<GameObject> Receiver;
    bool IsGlobal = false;  ///< Every graph hears it, not only the receiver's.
    std::vector<Value> Args;
};

/// A named occasion that code and graphs raise and hear. The asset has no content: its identity is the
/// signal.
class Signal final : public DataAsset {
public:
    static void Describe(Schema<Signal>& schema);

    void Raise(const SignalRaise& raise) const { raised.Emit(raise); }
    /// Global, and without a receiver.
    void RaiseFrom(GameObject& sender, std::vector<Value> arguments = {}) const;
    /// Only for the graphs of `object`, which is both sender and receiver.
    void RaiseOn(GameObject& object, std::vector<Value> arguments) const;

    Stream<SignalRaise> Observe() const { return raised.Observe(); }

private:
    static void RaiseFromData(const Signal& signal);

    Subject<SignalRaise> raised;
};

}  // namespace engine
