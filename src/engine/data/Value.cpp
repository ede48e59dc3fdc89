/*
 * Reads, compares and prints values that may hold one of several kinds of data. Kind() is the
 * base: AsBool, AsFloat and Find ask it first, so that a reference whose target is gone counts as
 * nothing. They convert the few kinds that convert and hand the rest to Expect, whose mismatch
 * ends in ThrowMismatch.
 */
#include "engine/data/Value.h"

#include <array>

#include "engine/core/Error.h"

namespace engine {

// The rule has a direction: Int passes for Float but Float not for Int, and Reference for Bool but
// not the reverse.
bool Converts(ValueKind from, ValueKind to) {
    using enum ValueKind;
    return from == to || from == Any || to == Any || (from == Int && to == Float) ||
           (from == Reference && to == Bool);
}

const char* KindName(ValueKind kind) {
    // Indexed by ValueKind, so the order must follow the enumeration.
    static constexpr std::array kNames{"nothing",  "true or false", "a whole number", "a number",
                                       "a text",   "a vector",      "a reference",    "a list",
                                       "a record", "any value"};
    return kNames.at(static_cast<std::size_t>(kind));
}

ValueKind Value::Kind() const {
    const auto* reference = std::get_if<Reference>(&held);
    return reference && !reference->target ? ValueKind::None : static_cast<ValueKind>(held.index());
}

bool Value::AsBool() const {
    return Kind() == ValueKind::Reference || Plain<bool>();
}

float Value::AsFloat() const {
    return Kind() == ValueKind::Int ? static_cast<float>(std::get<int>(held)) : Plain<float>();
}

Tracked* Value::Find(Matcher wanted) const {
    // Must come before Expect, which would let a dead reference through to the use of its target.
    if (Kind() == ValueKind::None) return nullptr;
    return Expect<Reference>(ValueKind::Reference).target->StandIn(wanted);
}

std::shared_ptr<const void> Value::Keeper() const {
    // Call it once a target has been found, as std::get throws for a value that holds no
    // reference.
    const auto& keeper = std::get<Reference>(held).keeper;
    if (!keeper) throw Error("{} is not shared", ToText());
    return keeper;
}

std::string Value::ToText() const {
    switch (Kind()) {
        case ValueKind::None: return "";
        case ValueKind::Bool: return AsBool() ? "True" : "False";
        case ValueKind::Int: return std::to_string(std::get<int>(held));
        case ValueKind::Float: return fmt::format("{}", AsFloat());
        case ValueKind::Text: return std::get<std::string>(held);
        case ValueKind::Reference: return std::get<Reference>(held).target->Path();
        default: return KindName(Kind());
    }
}

bool Value::operator==(const Value& other) const {
    const ValueKind kind = Kind();
    if (kind != other.Kind()) {
        // Int and Float are the kinds that pass for Float here, so 2 equals 2.0. As floats are
        // compared, 16777217 also equals 16777216.0.
        const bool numbers = Converts(kind, ValueKind::Float) && Converts(other.Kind(), ValueKind::Float);
        return numbers && AsFloat() == other.AsFloat();
    }
    switch (kind) {
        case ValueKind::None: return true;
        case ValueKind::Bool: return AsBool() == other.AsBool();
        case ValueKind::Int: return std::get<int>(held) == std::get<int>(other.held);
        case ValueKind::Float: return AsFloat() == other.AsFloat();
        case ValueKind::Text: return std::get<std::string>(held) == std::get<std::string>(other.held);
        case ValueKind::Vector: return std::get<Vec3>(held) == std::get<Vec3>(other.held);
        case ValueKind::Reference:
            return std::get<Reference>(held).target == std::get<Reference>(other.held).target;
        case ValueKind::List: return std::get<List>(held) == std::get<List>(other.held);
        // A list that holds a record is thereby unequal even to its own copy.
        default: return false;
    }
}

void Value::ThrowMismatch(ValueKind wanted) const {
    throw Error("expected {}, found {}", KindName(wanted), KindName(Kind()));
}

void Value::ThrowOtherRecord(const std::type_info& wanted) const {
    throw Error("expected {}, found {}", TypeName(wanted), TypeName(std::get<std::any>(held).type()));
}

}  // namespace engine
