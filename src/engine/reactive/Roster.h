#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/reactive/Lifespan.h"

namespace engine {

/// The runtime's list of live things of one kind, in the order in which they joined.
template <class T>
class Roster {
public:
    /// `member` is listed until `span` is over: its `Lifetime()`, or `WhileEnabled()`.
    static void Join(T& member, const Lifespan& span) { Pruned().push_back({&member, span}); }

    /// A copy, so that members may come and go while it is walked.
    static std::vector<T*> Members() {
        const auto& entries = Pruned();
        std::vector<T*> members(entries.size());
        std::ranges::transform(entries, members.begin(), &Entry::member);
        return members;
    }

    /// Walks the list itself, so `visit` must not use the roster.
    template <class F>
    static void ForEach(F visit) {
        for (const Entry& entry : Pruned()) visit(*entry.member);
    }

    static int Count() { return static_cast<int>(Pruned().size()); }

private:
    struct Entry {
        T* member;
        Lifespan span;
    };

    static std::vector<Entry>& Pruned() {
        auto& entries = Slot<std::vector<Entry>>();
        std::erase_if(entries, [](const Entry& entry) { return !entry.span.Alive(); });
        return entries;
    }
};

}  // namespace engine
