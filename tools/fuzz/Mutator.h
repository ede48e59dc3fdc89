#pragma once

#include "engine/core/Random.h"
#include "engine/data/Json.h"

namespace fuzz {

/// Random changes that leave a document well-formed, and most of its values of their kind.
class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : random(seed) {}

    engine::Json Mutate(engine::Json document);
    /// Gives a part of `document` a member or an item from the like part of `donor`.
    engine::Json Cross(engine::Json document, engine::Json donor);

private:
    void Change(engine::Json& value, engine::Json& document);
    void ChangeList(engine::Json::Array& items);
    void ChangeMembers(engine::Json& object, engine::Json& document);
    engine::Json OtherNumber(const engine::Json& number);
    engine::Json OtherText(const engine::Json& text, engine::Json& document);
    /// A value anywhere in `document` for which `fits` holds, or else the document.
    engine::Json& Somewhere(engine::Json& document, bool (engine::Json::*fits)() const = nullptr);

    bool OneIn(int count) { return random.Below(count) == 0; }
    auto& AnyOf(auto& items) { return items[random.Below(static_cast<int>(std::size(items)))]; }

    engine::Random random;
};

}  // namespace fuzz
