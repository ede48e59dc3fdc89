#pragma once

#include "engine/data/Json.h"

namespace engine {

/// An object of a scene or template, written out in full: "extends", "with", "copies", "scatter" and the
/// shorthand keys are replaced by what they stand for. ARCHITECTURE.md describes them.
class Expansion {
public:
    /// Throws a `DataError` where a short text would grow beyond all reason. The templates that are loaded
    /// while one expansion lives count towards its size.
    explicit Expansion(const Json& object);
    Expansion(const Expansion&) = delete;
    Expansion& operator=(const Expansion&) = delete;
    ~Expansion();

    const Json& Result() const { return result; }

private:
    Json result;
};

}  // namespace engine
