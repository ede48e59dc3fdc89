#include "framework/blackboards/VariableList.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/data/Types.h"
#include "engine/graph/Blackboard.h"

namespace framework {

using engine::Json;
using engine::ValueKind;
using engine::VariableType;

namespace {

Json MemberOr(const Json& element, std::string_view key, Json fallback) {
    element.AsObject();
    const Json* member = element.Find(key);
    return member && !member->IsNull() ? *member : std::move(fallback).PlacedAt(element);
}

template <class Number>
std::optional<Number> ParseNumber(const std::string& text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

double ToNumber(const Json& value) {
    if (value.IsBool()) return value.AsBool() ? 1 : 0;
    const auto parsed = value.IsString() ? ParseNumber<double>(value.AsString()) : std::nullopt;
    return parsed ? *parsed : value.AsDouble();
}

int ToInt(const Json& value) {
    using Limits = std::numeric_limits<int>;
    const double whole = std::nearbyint(ToNumber(value));
    if (!(whole >= Limits::min() && whole <= Limits::max())) value.Fail("{} is out of range", whole);
    return static_cast<int>(whole);
}

bool ToBool(const Json& value) {
    if (!value.IsString()) return ToNumber(value) != 0;
    std::string text = value.AsString();
    for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text == "true" || (text != "false" && value.AsBool());
}

std::string ToText(const Json& value) {
    if (value.IsBool()) return value.AsBool() ? "True" : "False";
    return value.IsNumber() ? value.Dump() : value.AsString();
}

}  // namespace

std::string GlobalBlackboardExtensions::GetVariablesJson(const engine::Blackboard& blackboard,
                                                         bool includeType) {
    Json::Array list;
    for (const engine::Variable* variable : blackboard.Variables()) {
        const VariableType* type = variable->Type();
        list.emplace_back(Json::Object{{"name", variable->Name()},
                                       {"value", type && type->write ? type->write(variable->Get()) : Json()},
                                       {"type", type && includeType ? type->name : ""}});
    }
    return Json(std::move(list)).Dump();
}

GlobalBlackboardVariableWithoutType::GlobalBlackboardVariableWithoutType(const Json& element)
    : name(MemberOr(element, "name", "").AsString()), value(MemberOr(element, "value", {})) {}

engine::Value GlobalBlackboardVariableWithoutType::GetValue(const VariableType& target) const {
    return ConvertValue(value, target);
}

GlobalBlackboardVariable::GlobalBlackboardVariable(const Json& element)
    : GlobalBlackboardVariableWithoutType(element), type(MemberOr(element, "type", "")) {}

const VariableType& GlobalBlackboardVariable::ResolveType() const {
    return ResolvePlainType(type);
}

const VariableType& ResolvePlainType(const Json& name) {
    const VariableType* type = engine::Slot<engine::Types>().FindVariableType(name.AsString());
    if (!type || !type->write) name.Fail("unknown type {:.60}", name.Dump());
    return *type;
}

engine::Value ConvertValue(const Json& value, const VariableType& type) {
    if (value.IsNull()) return type.initial;
    if (type.isEnum) {
        if (const auto number = value.IsString() ? ParseNumber<int>(value.AsString()) : std::nullopt)
            return *number;
    } else if (type.kind == ValueKind::Int) {
        return ToInt(value);
    } else if (type.kind == ValueKind::Float) {
        return Json(ToNumber(value)).PlacedAt(value).AsFloat();
    } else if (type.kind == ValueKind::Bool) {
        return ToBool(value);
    } else if (type.kind == ValueKind::Text) {
        return ToText(value);
    }
    return engine::Make<engine::Value>(type.compile(value, engine::Scope()), engine::Links());
}

}  // namespace framework
