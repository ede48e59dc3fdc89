#pragma once

#include <functional>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/reactive/Sink.h"

namespace engine {

/// The element of a stream that only says "now".
struct Unit {
    bool operator==(const Unit&) const = default;
};

template <class T = Unit>
class Stream;

/// What a source made with `Stream::Create` delivers to. Copies may be kept for later.
template <class T = Unit>
class Observer {
public:
    explicit Observer(untyped::SinkPtr sink) : sink(std::move(sink)) {}

    void Next(const T& value = {}) const { sink->Next(&value); }
    void Complete() const { sink->Complete(); }
    /// Lasts until the subscriber has gone or the stream has completed.
    Lifespan Lifetime() const { return Lifespan(sink); }

private:
    untyped::SinkPtr sink;
};

/// A recipe for values over time: nothing happens until it is subscribed, and each subscription is
/// independent. Delivery is synchronous, and a handler's exception travels to whoever emitted.
/// Every handler and predicate may take the value or leave it out.
template <class T>
class Stream {
public:
    using Element = T;

    /// A stream that never delivers and never completes.
    Stream() = default;
    explicit Stream(untyped::Source source) : source(std::move(source)) {}

    /// `onSubscribe` is given an `Observer<T>` for each subscription.
    template <class F>
    static Stream Create(F onSubscribe) {
        return Stream([onSubscribe](const untyped::SinkPtr& sink) { onSubscribe(Observer<T>(sink)); });
    }

    /// The handlers are called until `span` is over or the stream completes.
    template <class F>
    // NOLINTNEXTLINE(performance-unnecessary-value-param): it is moved on.
    void Subscribe(const Lifespan& span, F onNext, std::function<void()> onCompleted = {}) const {
        untyped::Subscribe(
            source, span, [onNext](const void* value) mutable { Apply(onNext, value); },
            std::move(onCompleted));
    }

    template <class F>
    auto Map(F project) const {
        using U = std::remove_cvref_t<decltype(Apply(project, nullptr))>;
        return Stream<U>(untyped::Transform(source, [project](const void* value, untyped::Sink& out) {
            const U projected = Apply(project, value);
            out.Next(&projected);
        }));
    }

    /// Each subscription has its own copy of `passes`, so a mutable one may keep state.
    template <class F>
    Stream Filter(F passes) const {
        return Stream(untyped::Transform(source, [passes](const void* value, untyped::Sink& out) mutable {
            if (Apply(passes, value)) out.Next(value);
        }));
    }

    /// Completes at the first value for which `goOn` is false, without delivering it.
    template <class F>
    Stream TakeWhile(F goOn) const {
        return Stream(untyped::Transform(source, [goOn](const void* value, untyped::Sink& out) {
            Apply(goOn, value) ? out.Next(value) : out.Complete();
        }));
    }

    /// Follows the stream that `project` makes of the latest value, dropping the one before.
    template <class F>
    auto SwitchMap(F project) const {
        return Flatten(project, true);
    }

    /// Follows the streams that `project` makes of all values, side by side.
    template <class F>
    auto FlatMap(F project) const {
        return Flatten(project, false);
    }

    auto AsUnit() const {
        return Map([] { return Unit(); });
    }
    Stream Take(int count) const { return Stream(untyped::Take(source, count)); }
    /// The first value, then completion; completes without one if the stream does.
    Stream First() const { return Take(1); }

    /// Completes at the first value of `stop`, which is subscribed first.
    template <class U>
    Stream TakeUntil(const Stream<U>& stop) const {
        return Stream(untyped::TakeUntil(source, stop.Untyped()));
    }

    /// Drops values until the first value of `start`, which is subscribed first.
    template <class U>
    Stream SkipUntil(const Stream<U>& start) const {
        return Stream(untyped::SkipUntil(source, start.Untyped()));
    }

    /// Lets a value pass, then drops values until `pause` (such as a `Timer`) has delivered.
    template <class U>
    Stream Throttle(const Stream<U>& pause) const {
        return Stream(untyped::Throttle(source, pause.Untyped()));
    }

    /// Delivers a copy of each value when `wait` (such as a `Timer`), subscribed at that value, does.
    template <class U>
    Stream Delay(const Stream<U>& wait) const {
        return FlatMap([wait](const T& value) { return wait.Map([value] { return value; }); });
    }

    /// Delivers `value` during the subscription, then the stream's own.
    Stream StartWith(T value = {}) const {
        return Stream([value, source = source](const untyped::SinkPtr& sink) {
            sink->Next(&value);
            if (source && sink->Alive()) source(sink);
        });
    }

    const untyped::Source& Untyped() const { return source; }

private:
    template <class F>
    static decltype(auto) Apply(F& function, const void* value) {
        if constexpr (std::is_invocable_v<F&>) {
            return function();
        } else {
            return function(*static_cast<const T*>(value));
        }
    }

    template <class F>
    auto Flatten(F project, bool onlyLatest) const {
        using Inner = std::remove_cvref_t<decltype(Apply(project, nullptr))>;
        return Inner(untyped::Flatten(
            source, [project](const void* value) { return Apply(project, value).Untyped(); }, onlyLatest));
    }

    untyped::Source source;
};

/// Delivers the value during the subscription and completes.
template <class T = Unit>
Stream<T> Just(T value = {}) {
    return Stream<T>([value](const untyped::SinkPtr& sink) { sink->Last(&value); });
}

/// The values of all streams, which are subscribed in order; completes when all have.
template <class T>
Stream<T> Merge(const std::vector<Stream<T>>& streams) {
    std::vector<untyped::Source> sources;
    sources.reserve(streams.size());
    for (const Stream<T>& stream : streams) sources.push_back(stream.Untyped());
    return Stream<T>(untyped::Merge(std::move(sources)));
}

template <class T, std::same_as<Stream<T>>... More>
Stream<T> Merge(const Stream<T>& first, const More&... more) {
    return Merge(std::vector<Stream<T>>{first, more...});
}

/// One unit once every stream has completed, at once when there is none.
Stream<> WhenAll(const std::vector<Stream<>>& streams);

}  // namespace engine
