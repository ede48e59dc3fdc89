#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class Tracked;

/// Tells whether something is of one type; see `IsA`.
using Matcher = bool (*)(const Tracked&);

/// The part of a handle that says whether its target still exists.
class Identity {
public:
    Identity() = default;
    bool Alive() const { return generation != 0 && generations[index] == generation; }
    bool operator==(const Identity&) const = default;

private:
    friend class Tracked;
    /// Outside the runtime, so that a handle into an earlier runtime reads as none too.
    static inline std::vector<std::uint32_t> generations;

    std::uint32_t index = 0;
    std::uint32_t generation = 0;
};

/// Base of everything that a `Handle` can point at. A copy is a new target.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)
    virtual ~Tracked() { Retire(); }

    /// Says which thing this is in a fault report.
    virtual std::string Path() const;
    /// This, or what it stands for in data, of the wanted type: an object stands for its components, and a
    /// component for its object. Null when there is none.
    virtual Tracked* StandIn(Matcher wanted) { return wanted(*this) ? this : nullptr; }

protected:
    /// From now on handles read as none, though the memory may live on for a while.
    void Retire();

private:
    template <class T>
    friend class Handle;

    Identity identity;
};

template <class T>
bool IsA(const Tracked& thing) {
    if constexpr (std::is_same_v<std::remove_const_t<T>, Tracked>) {
        return true;
    } else {
        return dynamic_cast<const T*>(&thing) != nullptr;
    }
}

[[noreturn]] void ThrowMissingTarget();
[[noreturn]] void ThrowUntracked();

/// Refers to an object, a component or one of their interfaces, and reads as none once that is destroyed.
/// Use it for whatever outlives a call; plain pointers and references are for the length of a call.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T& target) : Handle(&target) {}
    Handle(T* target) : target(target) {
        if (!target) return;
        if constexpr (std::derived_from<T, Tracked>) {
            identity = static_cast<const Tracked*>(target)->identity;
        } else {
            const auto* tracked = dynamic_cast<const Tracked*>(target);
            if (!tracked) ThrowUntracked();
            identity = tracked->identity;
        }
    }
    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Handle(const Handle<U>& other)
        : target(other.Get()), identity(other.identity) {}

    T* Get() const { return identity.Alive() ? target : nullptr; }
    explicit operator bool() const { return identity.Alive(); }

    /// Throws an `Error` when the target is none.
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!identity.Alive()) ThrowMissingTarget();
        return *target;
    }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return !Get(); }

private:
    template <class U>
    friend class Handle;

    T* target = nullptr;
    Identity identity;
};

}  // namespace engine
