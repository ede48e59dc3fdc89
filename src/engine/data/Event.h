#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/data/Recipe.h"
#include "engine/data/Value.h"
#include "engine/reactive/Subject.h"

namespace engine {

struct MemberInfo;

/// The calls that data has wired to one event.
class Listeners {
public:
    static Recipe Compile(const Json& json, const Scope& scope, std::span<const ValueKind> arguments);

    /// The event's first argument, after the wired calls have run.
    Stream<Value> Observe() const { return raised.Observe(); }
    void Invoke(std::span<const Value> arguments) const;

private:
    struct Call {
        const MemberInfo* member = nullptr;
        Handle<Tracked> target;
        std::vector<Value> arguments;  ///< Empty: the event's own are passed.
    };

    std::vector<Call> calls;
    Subject<Value> raised;
};

/// An event whose listeners are wired in data, as a list of calls that run in order:
///
///     "OnDepleted": [ "Ragdoll.Activate",                                    // on the same object
///                     "Trunk:TreeHitAnimation.Do",                           // on another; takes the
///                     event's arguments { "call": "Glow:GameObject.SetActive", "args": [false] } ]
template <class... Args>
class Event {
public:
    static constexpr bool kIsEvent = true;

    static Recipe Compile(const Json& json, const Scope& scope) {
        const std::array<ValueKind, sizeof...(Args)> kinds{Value::KindOf<Args>()...};
        return [fill = Listeners::Compile(json, scope, kinds)](void* out, const Links& links) {
            fill(&static_cast<Event*>(out)->listeners, links);
        };
    }

    void Invoke(const Args&... arguments) const {
        const std::array<Value, sizeof...(Args)> values{Value(arguments)...};
        listeners.Invoke(values);
    }

    Stream<Value> Observe() const { return listeners.Observe(); }

private:
    Listeners listeners;
};

}  // namespace engine
