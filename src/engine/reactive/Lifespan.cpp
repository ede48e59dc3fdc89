#include "engine/reactive/Lifespan.h"

#include "engine/core/Runtime.h"

namespace engine {

const Lifespan& Lifespan::OfRuntime() {
    struct WholeRun {
        Subscription subscription;
        Lifespan span = subscription.Begin();
    };
    return Slot<WholeRun>().span;
}

void Lifespan::Adopt(Node& child) const {
    child.parent = node;
    child.ended = !node;
    if (node) child.owner = node->owner;
}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        Dispose();
        node = std::move(other.node);
    }
    return *this;
}

Lifespan Subscription::Renew(const Lifespan& parent) {
    Begin();
    parent.Adopt(*node);
    return Span();
}

Lifespan Subscription::Begin(const Tracked* owner) {
    Dispose();
    node = std::make_shared<Lifespan::Node>();
    node->owner = owner;
    return Span();
}

void Subscription::Dispose() {
    if (node) node->ended = true;
    node.reset();
}

}  // namespace engine
