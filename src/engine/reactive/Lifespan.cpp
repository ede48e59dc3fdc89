/*
 * Nests lifespans in a tree, where ending a node ends all below it. A Subscription makes nodes,
 * Adopt links them to a parent, and End unlinks them, so a listed child is a live one.
 */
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
    child.Unlink();
    child.parent = node;
    child.owner = node ? node->owner : Handle<const Tracked>();
    // Under a missing or ended parent the child is over at once; it is not linked and whenEnded is
    // not called.
    child.ended = !node || node->ended;
    if (child.ended) return;
    child.nextSibling = node->firstChild;
    if (child.nextSibling) child.nextSibling->previousSibling = &child;
    node->firstChild = &child;
}

void Lifespan::Node::End() {
    if (ended) return;
    // Set first, so that a whenEnded that ends the node again does nothing.
    ended = true;
    Unlink();
    if (whenEnded) whenEnded(*this);
    // Each child unlinks itself as it ends.
    while (firstChild) firstChild->End();
}

void Lifespan::Node::Unlink() {
    if (previousSibling) {
        previousSibling->nextSibling = nextSibling;
    } else if (parent && parent->firstChild == this) {
        parent->firstChild = nextSibling;
    }
    if (nextSibling) nextSibling->previousSibling = previousSibling;
    previousSibling = nextSibling = nullptr;
}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        Dispose();
        node = std::move(other.node);
    }
    return *this;
}

Lifespan Subscription::Renew(const Lifespan& parent) {
    // Ends the old span before adopting, so a parent nested in that span would already be over.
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
    if (node) node->End();
    node.reset();
}

}  // namespace engine
