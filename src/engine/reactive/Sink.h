#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/reactive/Lifespan.h"

/// The untyped machinery under `Stream`: values travel as pointers, so that most operators are compiled once.
namespace engine::untyped {

class Handler;
template <class F>
concept HandlerTarget =
    !std::same_as<std::remove_cvref_t<F>, Handler> && std::is_invocable_v<F&, const void*>;

/// What a subscriber does with a value. Unlike `std::function`, it keeps a callable of up to 48 bytes in
/// place, as nearly all are: delivering a frame event then reads the subscriber's own memory and no more.
class Handler {
public:
    Handler() = default;
    template <HandlerTarget F>
    Handler(F function) {  // NOLINT(google-explicit-constructor): it stands for a callable.
        if constexpr (sizeof(F) <= kInPlace && alignof(F) <= alignof(std::max_align_t) &&
                      std::is_nothrow_move_constructible_v<F>) {
            new (storage) F(std::move(function));
            call = [](void* self, const void* value) { (*static_cast<F*>(self))(value); };
            manage = [](void* self, void* into) {
                if (into) new (into) F(std::move(*static_cast<F*>(self)));
                static_cast<F*>(self)->~F();
            };
        } else {
            new (storage) F*(new F(std::move(function)));
            call = [](void* self, const void* value) { (**static_cast<F**>(self))(value); };
            manage = [](void* self, void* into) {
                F* const held = *static_cast<F**>(self);
                if (into) {
                    new (into) F*(held);
                } else {
                    delete held;
                }
            };
        }
    }
    Handler(Handler&& other) noexcept { Take(other); }
    Handler& operator=(Handler&& other) noexcept {
        if (this != &other) {
            Reset();
            Take(other);
        }
        return *this;
    }
    Handler(const Handler&) = delete;
    Handler& operator=(const Handler&) = delete;
    ~Handler() { Reset(); }

    explicit operator bool() const { return call != nullptr; }
    /// Like `std::function`, calls the callable as it is, so a mutable one may keep state.
    void operator()(const void* value) const { call(storage, value); }

private:
    static constexpr std::size_t kInPlace = 48;

    void Take(Handler& other) noexcept {
        if (!other.call) return;
        other.manage(other.storage, storage);
        call = std::exchange(other.call, nullptr);
        manage = std::exchange(other.manage, nullptr);
    }
    void Reset() noexcept {
        if (manage) manage(storage, nullptr);
        call = nullptr;
        manage = nullptr;
    }

    void (*call)(void*, const void*) = nullptr;
    void (*manage)(void* self, void* into) = nullptr;  ///< Moves into `into`, or only destroys with null.
    alignas(std::max_align_t) mutable std::byte storage[kInPlace]{};
};

/// One subscriber. Sources never need to be told that it has gone: they find it dead and drop it.
class Sink : public Lifespan::Node {
public:
    Sink(const Lifespan& span, Handler onNext, std::function<void()> onCompleted);
    Sink(const Sink&) = delete;
    Sink& operator=(const Sink&) = delete;
    ~Sink();

    void Next(const void* value) const {
        if (Alive() && onNext) onNext(value);
    }
    /// Ends the subscription before `value` is handled, so that nothing the handler causes can follow it.
    void Last(const void* value);
    void Complete();

    /// How many exist; for finding leaks.
    static int Count();

private:
    Handler onNext;
    std::function<void()> onCompleted;
};

using SinkPtr = std::shared_ptr<Sink>;
using Source = std::function<void(const SinkPtr&)>;

void Subscribe(const Source& source, const Lifespan& span, Handler onNext, std::function<void()> onCompleted);

/// `step` is given each value and the sink to pass something on to; completion passes through. Each
/// subscription has its own copy of `step`, kept in the handler itself: frame events pass through such
/// steps for every subscriber in every frame, and one hop fewer through memory counts there.
template <class Step>
Source Transform(Source source, Step step) {
    return [source = std::move(source), step = std::move(step)](const SinkPtr& out) {
        // A nested sink keeps its parent alive, so a plain pointer to `out` will do.
        Subscribe(
            source, Lifespan(out), [step, out = out.get()](const void* value) mutable { step(value, *out); },
            [out = out.get()] { out->Complete(); });
    };
}
Source Take(Source source, int count);
Source TakeUntil(Source source, Source stop);
Source SkipUntil(Source source, Source start);
Source Merge(std::vector<Source> sources);
/// Subscribes to a source for each value; with `onlyLatest`, each replaces the one before.
Source Flatten(Source source, std::function<Source(const void*)> project, bool onlyLatest);
/// Lets a value pass, then drops values until `pause` has delivered.
Source Throttle(Source source, Source pause);

/// The subscribers of one subject, in subscription order.
class Broadcast {
public:
    void Add(SinkPtr sink);
    void Emit(const void* value);
    /// Like `Emit`, but an emission under way is first delivered to everyone who still waits for it.
    void EmitInOrder(const void* value);
    /// For the frame loop: an exception ends one subscriber's call and the rest are still called.
    void EmitGuarded(const void* value);
    void Complete();

private:
    struct Emission;
    void Deliver(Emission& emission);
    void Prune();

    std::vector<SinkPtr> sinks;
    Emission* current = nullptr;
    std::size_t pruneAt = 4;
    bool completed = false;
};

}  // namespace engine::untyped
