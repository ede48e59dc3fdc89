/*
 * Merges the streams, ignores their values and turns the merged completion into one unit followed
 * by completion.
 */
#include "engine/reactive/Stream.h"

namespace engine {

Stream<> WhenAll(const std::vector<Stream<>>& streams) {
    return Stream<>::Create([merged = Merge(streams)](const Observer<>& observer) {
        merged.Subscribe(
            observer.Lifetime(), [] {},
            [observer] {
                observer.Next();
                observer.Complete();
            });
    });
}

}  // namespace engine
