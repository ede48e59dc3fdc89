#pragma once

#include <memory>

#include "engine/core/Handle.h"

namespace engine {

/// A stretch of time that subscriptions are tied to. It is over when it, or one that it is nested in, ends.
/// Copies refer to the same stretch; only the `Subscription` that began it can end it.
class Lifespan {
public:
    /// A node knows its live children, and ending it ends them at once, so that asking whether one is alive
    /// reads one flag instead of walking up through the stretches it is nested in. Events ask that of every
    /// subscriber in every frame.
    struct Node {
        Node() = default;
        Node(const Node&) = delete;
        Node& operator=(const Node&) = delete;
        ~Node() { Unlink(); }

        std::shared_ptr<const Node> parent;
        Handle<const Tracked> owner;
        /// Told once when it ends, for a list that would otherwise ask every entry whether it is still alive.
        void (*whenEnded)(Node&) = nullptr;

        bool Alive() const { return !ended; }
        /// Ends this one and every stretch nested in it.
        void End();

    private:
        friend class Lifespan;

        void Unlink();

        bool ended = false;
        // The live children of a node, in a list through them; a linked child holds its parent.
        mutable Node* firstChild = nullptr;
        Node* previousSibling = nullptr;
        Node* nextSibling = nullptr;
    };

    /// One that is already over.
    Lifespan() = default;
    explicit Lifespan(std::shared_ptr<const Node> node) : node(std::move(node)) {}

    /// For a subscription that outlives its maker. Its handler must capture by value.
    static const Lifespan& OfRuntime();

    bool Alive() const { return node && node->Alive(); }
    /// Makes `child` a stretch nested in this one.
    void Adopt(Node& child) const;

private:
    std::shared_ptr<const Node> node;
};

/// Owns a lifespan that can be ended early or replaced; it ends at the latest with this object.
///
///     tool.Collect(amount).Subscribe(swing.Renew(Lifetime()), ...);  // drops the previous swing
///     swing.Dispose();
class Subscription {
public:
    Subscription() = default;
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription() { Dispose(); }

    /// Ends the current lifespan and begins one that is nested in `parent`.
    Lifespan Renew(const Lifespan& parent);
    /// Ends the current lifespan and begins an outermost one; faults in it are laid at `owner`'s door.
    Lifespan Begin(const Tracked* owner = nullptr);
    void Dispose();

    /// True from `Renew` to `Dispose`, even when the streams subscribed in it have completed.
    bool Alive() const { return node && node->Alive(); }
    Lifespan Span() const { return Lifespan(node); }

private:
    std::shared_ptr<Lifespan::Node> node;
};

}  // namespace engine
