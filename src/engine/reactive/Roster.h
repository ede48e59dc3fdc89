#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/reactive/Lifespan.h"

namespace engine {

/// The runtime's list of live things of one kind, in the order in which they joined.
template <class T>
class Roster {
public:
    /// `member` is listed until `span` is over: its `Lifetime()`, or `WhileEnabled()`.
    static void Join(T& member, const Lifespan& span) {
        List& list = Slot<List>();
        auto place = std::make_unique<Place>();
        place->ended = &list.ended;
        place->whenEnded = [](Lifespan::Node& node) { *static_cast<Place&>(node).ended = true; };
        span.Adopt(*place);
        if (!place->Alive()) return;
        list.Prune();
        list.members.push_back(&member);
        list.places.push_back(std::move(place));
    }

    /// A copy, so that members may come and go while it is walked.
    static std::vector<T*> Members() { return Live(); }

    /// Walks the list itself, so `visit` must not use the roster.
    template <class F>
    static void ForEach(F visit) {
        for (T* member : Live()) visit(*member);
    }

    /// The first that joined of those still listed, or null.
    static T* First() {
        const std::vector<T*>& members = Live();
        return members.empty() ? nullptr : members.front();
    }

    static int Count() { return static_cast<int>(Live().size()); }

private:
    /// A member's span: it tells the list when it ends, so that the list is pruned only after one has.
    struct Place : Lifespan::Node {
        bool* ended = nullptr;
    };

    struct List {
        std::vector<T*> members;
        std::vector<std::unique_ptr<Place>> places;  ///< One for each member.
        bool ended = false;                          ///< Some place has ended since the last pruning.

        void Prune() {
            if (!std::exchange(ended, false)) return;
            std::size_t kept = 0;
            for (std::size_t i = 0; i < places.size(); ++i) {
                if (!places[i]->Alive()) continue;
                members[kept] = members[i];
                places[kept++] = std::move(places[i]);
            }
            members.resize(kept);
            places.resize(kept);
        }
    };

    static const std::vector<T*>& Live() {
        List& list = Slot<List>();
        list.Prune();
        return list.members;
    }
};

}  // namespace engine
