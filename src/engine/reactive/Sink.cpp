/*
 * Builds operators as sources that, given an outgoing sink, subscribe nested sinks under its
 * lifespan and forward values and completion to it. Ending the outgoing sink thus also ends what
 * feeds it, so no operator unsubscribes by hand. State that handlers share, such as a gate or a
 * counter, is created anew for each subscription. The broadcast part delivers to a subject's sinks
 * through cursors, which nest when a handler emits again, and removes dead sinks only while no
 * cursor is under way.
 */
#include "engine/reactive/Sink.h"

#include <algorithm>

#include "engine/core/Faults.h"

namespace engine::untyped {

namespace {

int liveSinks = 0;

Handler ForwardValues(const SinkPtr& out) {
    return [out = out.get()](const void* value) { out->Next(value); };
}

// A nested sink keeps its parent alive, which is why the operators may capture `out` as a plain pointer.
std::function<void()> ForwardCompletion(const SinkPtr& out) {
    return [out = out.get()] { out->Complete(); };
}

}  // namespace

Sink::Sink(const Lifespan& span, Handler onNext, std::function<void()> onCompleted)
    : onNext(std::move(onNext)), onCompleted(std::move(onCompleted)) {
    span.Adopt(*this);
    ++liveSinks;
}

Sink::~Sink() {
    --liveSinks;
}

int Sink::Count() {
    return liveSinks;
}

void Sink::Last(const void* value) {
    if (!Alive()) return;
    End();
    if (onNext) onNext(value);
    // The handler may have ended the surrounding span. This sink is already over, so only the
    // parent can still tell.
    if (onCompleted && parent->Alive()) onCompleted();
}

void Sink::Complete() {
    if (!Alive()) return;
    // Ended before the callback, so a second completion that the callback causes returns at the
    // check above.
    End();
    if (onCompleted) onCompleted();
}

void Subscribe(const Source& source, const Lifespan& span, Handler onNext,
               std::function<void()> onCompleted) {
    // With an empty source or an ended span no sink is made and neither callback is called.
    // Operators rely on this: once a first subscription has completed `out`, the next one does
    // nothing.
    if (source && span.Alive())
        source(std::make_shared<Sink>(span, std::move(onNext), std::move(onCompleted)));
}

Source Take(Source source, int count) {
    if (count <= 0) return [](const SinkPtr& out) { out->Complete(); };
    // The count drops before delivery, so a value that the handler causes meets the new count.
    // With 2, the first value leaves 1 and passes on; the second leaves 0 and goes out as the
    // last.
    return Transform(std::move(source), [count](const void* value, Sink& out) mutable {
        if (--count > 0) {
            out.Next(value);
        } else {
            out.Last(value);
        }
    });
}

Source TakeUntil(Source source, Source stop) {
    return [source = std::move(source), stop = std::move(stop)](const SinkPtr& out) {
        // If `stop` delivers during this call, `out` is over and the source is never subscribed. A
        // `stop` that completes without a value changes nothing.
        Subscribe(stop, Lifespan(out), [out = out.get()](const void*) { out->Complete(); }, {});
        Subscribe(source, Lifespan(out), ForwardValues(out), ForwardCompletion(out));
    };
}

Source SkipUntil(Source source, Source start) {
    return [source = std::move(source), start = Take(std::move(start), 1)](const SinkPtr& out) {
        const auto open = std::make_shared<bool>(false);
        Subscribe(start, Lifespan(out), [open](const void*) { *open = true; }, {});
        const auto onNext = [open, out = out.get()](const void* value) {
            if (*open) out->Next(value);
        };
        Subscribe(source, Lifespan(out), onNext, ForwardCompletion(out));
    };
}

Source Merge(std::vector<Source> sources) {
    return [sources = std::move(sources)](const SinkPtr& out) {
        // The extra one stands for the loop below, so sources that complete while being subscribed
        // cannot finish `out` early. Two such sources take the count from 3 to 1, and the final
        // call takes it to 0. Without sources that call completes at once.
        const auto oneDone = [open = std::make_shared<std::size_t>(sources.size() + 1), out = out.get()] {
            if (--*open == 0) out->Complete();
        };
        for (const Source& source : sources) Subscribe(source, Lifespan(out), ForwardValues(out), oneDone);
        oneDone();
    };
}

Source Flatten(Source source, std::function<Source(const void*)> project, bool onlyLatest) {
    struct Progress {
        Subscription latest;
        int openInner = 0;
        bool outerDone = false;
    };
    return [source = std::move(source), project = std::move(project), onlyLatest](const SinkPtr& out) {
        const auto progress = std::make_shared<Progress>();
        const auto finishIfDone = [progress, out = out.get()] {
            if (progress->outerDone && progress->openInner == 0) out->Complete();
        };
        const auto onNext = [=](const void* value) {
            // Counted before subscribing, since the inner source may complete during the call. A
            // replaced inner stream no longer reports its completion, so the count is set to 1
            // rather than raised.
            progress->openInner = onlyLatest ? 1 : progress->openInner + 1;
            const Lifespan span = onlyLatest ? progress->latest.Renew(Lifespan(out)) : Lifespan(out);
            Subscribe(project(value), span, ForwardValues(out), [progress, finishIfDone] {
                --progress->openInner;
                finishIfDone();
            });
        };
        Subscribe(source, Lifespan(out), onNext, [progress, finishIfDone] {
            progress->outerDone = true;
            finishIfDone();
        });
    };
}

Source Throttle(Source source, Source pause) {
    return [source = std::move(source), pause = std::move(pause)](const SinkPtr& out) {
        const auto onNext = [pause, out, closed = std::make_shared<bool>(false)](const void* value) {
            if (*closed) return;
            *closed = true;
            // The gate is shut before this, so a pause that delivers at once can open it again.
            Subscribe(pause, Lifespan(out), [closed](const void*) { *closed = false; }, {});
            out->Next(value);
        };
        Subscribe(source, Lifespan(out), onNext, ForwardCompletion(out));
    };
}

/// One pass over the subscribers. Those who subscribe during it are not part of it.
struct Broadcast::Emission {
    Emission(Broadcast& broadcast, const void* value)
        : broadcast(broadcast), outer(broadcast.current), value(value), end(broadcast.sinks.size()) {
        broadcast.current = this;
    }
    Emission(const Emission&) = delete;
    Emission& operator=(const Emission&) = delete;
    ~Emission() {
        // Restored before pruning, which does nothing while an emission is current. Only the
        // outermost pass can therefore prune.
        broadcast.current = outer;
        if (metDead) broadcast.Prune();
    }

    /// The next subscriber who is still alive.
    Sink* Advance() {
        while (next < end) {
            // The cursor moves on before the sink is called, so a nested call can continue this
            // pass without repeating anyone.
            Sink* sink = broadcast.sinks[next++].get();
            if (sink->Alive()) return sink;
            metDead = true;
        }
        return nullptr;
    }

    Broadcast& broadcast;
    Emission* outer;
    const void* value;
    std::size_t next = 0;
    std::size_t end;
    bool metDead = false;
};

void Broadcast::Add(SinkPtr sink) {
    if (completed) return sink->Complete();
    if (sinks.size() >= pruneAt) Prune();
    sinks.push_back(std::move(sink));
}

void Broadcast::Emit(const void* value) {
    Emission emission(*this, value);
    Deliver(emission);
}

void Broadcast::EmitInOrder(const void* value) {
    Emission* const outer = current;
    // Uses the interrupted pass's own cursor, so that pass finds nobody left when control returns
    // to it.
    if (outer) Deliver(*outer);
    Emit(value);
}

void Broadcast::EmitGuarded(const void* value) {
    Emission emission(*this, value);
    while (const Sink* sink = emission.Advance()) Guard(sink->owner, [&] { sink->Next(value); });
}

void Broadcast::Complete() {
    // Set before the pass, so a sink added by a completion callback is completed in `Add` instead
    // of being stored past the pass's end.
    completed = true;
    Emission emission(*this, nullptr);
    while (Sink* sink = emission.Advance()) sink->Complete();
}

void Broadcast::Deliver(Emission& emission) {
    while (const Sink* sink = emission.Advance()) sink->Next(emission.value);
}

void Broadcast::Prune() {
    // Erasing now would shift the indices that running passes hold and could destroy a sink whose
    // handler is running.
    if (current) return;
    std::erase_if(sinks, [](const SinkPtr& sink) { return !sink->Alive(); });
    // Ten live sinks put the next scan at 24, which spreads its cost over the additions between.
    pruneAt = sinks.size() * 2 + 4;
}

}  // namespace engine::untyped
