#pragma once

#include <memory>

#include "engine/reactive/Stream.h"

namespace engine {

/// The sending end of a stream. It replays nothing, and its streams fall silent when it is destroyed.
template <class T = Unit>
class Subject {
public:
    Subject() = default;
    Subject(Subject&&) noexcept = default;
    Subject& operator=(Subject&&) noexcept = default;

    Stream<T> Observe() const {
        return Stream<T>([weak = std::weak_ptr(Shared())](const untyped::SinkPtr& sink) {
            if (const auto held = weak.lock()) held->Add(sink);
        });
    }

    void Emit(const T& value = {}) const {
        if (const auto held = broadcast) held->Emit(&value);
    }

    /// For engine systems: a subscriber's exception is a fault of that subscriber, and the rest are called.
    void EmitGuarded(const T& value = {}) const {
        if (const auto held = broadcast) held->EmitGuarded(&value);
    }

    /// Later subscribers get the completion at once.
    void Complete() const { std::shared_ptr(Shared())->Complete(); }

private:
    const std::shared_ptr<untyped::Broadcast>& Shared() const {
        if (!broadcast) broadcast = std::make_shared<untyped::Broadcast>();
        return broadcast;
    }

    mutable std::shared_ptr<untyped::Broadcast> broadcast;
};

/// A value whose stream gives the current value at once and then every change. When a subscriber sets it
/// again, everyone still sees the values in the order in which they were set.
template <class T>
class Property {
public:
    explicit Property(T initial = {}) : state(std::make_shared<State>(State{std::move(initial)})) {}
    Property(const Property&) = delete;
    Property& operator=(const Property&) = delete;

    const T& Get() const { return state->value; }

    /// Setting the value that it has notifies nobody.
    void Set(T value) {
        if (value == state->value) return;
        state->value = value;
        std::shared_ptr(state)->broadcast.EmitInOrder(&value);
    }

    Stream<T> Observe() const {
        return Stream<T>([weak = std::weak_ptr(state)](const untyped::SinkPtr& sink) {
            const auto held = weak.lock();
            if (!held) return;
            held->broadcast.Add(sink);
            const T current = held->value;
            sink->Next(&current);
        });
    }

private:
    struct State {
        T value;
        untyped::Broadcast broadcast;
    };
    std::shared_ptr<State> state;
};

}  // namespace engine
