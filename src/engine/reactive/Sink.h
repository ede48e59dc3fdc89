#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/reactive/Lifespan.h"

/// The untyped machinery under `Stream`: values travel as pointers, so that most operators are compiled once.
namespace engine::untyped {

using Handler = std::function<void(const void*)>;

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

/// `step` is given each value and the sink to pass something on to; completion passes through.
Source Transform(Source source, std::function<void(const void*, Sink&)> step);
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
