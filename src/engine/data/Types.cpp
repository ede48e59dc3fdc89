/*
 * Maps names in data to class descriptions and variable types. Registration refuses a second entry
 * under the same name. Lookups that take a `Json` throw through `Fail`, so the lines after them
 * can rely on a result, while `FindVariableType` returns null instead.
 */
#include "engine/data/Types.h"

namespace engine {

void Types::AddClass(const ClassInfo& info, std::string name) {
    if (name.empty()) name = info.name;
    // Only the address is kept, so `info` must outlive the registry; the static inside `ClassOf`
    // does.
    if (!classes.emplace(name, &info).second) throw Error("two classes are registered as \"{}\"", name);
}

void Types::AddVariableType(VariableType type) {
    // Copied first, because `type` is moved from before the error could use its name.
    const std::string name = type.name;
    if (!variableTypes.emplace(name, std::move(type)).second)
        throw Error("two variable types are named \"{}\"", name);
}

const ClassInfo& Types::Class(std::string_view name, const Json& place) const {
    const auto found = classes.find(name);
    if (found == classes.end()) place.Fail("unknown type \"{}\"", name);
    return *found->second;
}

const ClassInfo& Types::Creatable(const Json& name) const {
    const ClassInfo& info = Class(name.AsString(), name);
    if (!info.create) name.Fail("data cannot make a {}", name.AsString());
    return info;
}

std::pair<const ClassInfo&, const MemberInfo&> Types::Member(std::string_view name, const Json& place) const {
    // Splits at the last dot: "A.B.C" means member "C" of class "A.B".
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos) place.Fail("expected \"Class.Member\", found \"{}\"", name);
    const ClassInfo& info = Class(name.substr(0, dot), place);
    const MemberInfo* member = info.FindMember(name.substr(dot + 1));
    if (!member) place.Fail("{} has no member \"{}\"", info.name, name.substr(dot + 1));
    return {info, *member};
}

std::pair<const VariableType&, const Json&> Types::TypedLiteral(const Json& json) const {
    // `{"Vec3": [0, 1, 0]}` yields type "Vec3" and the inner array, while a bare 7 yields "int"
    // and `json` itself. Integers are tested before `IsNumber`, which accepts them too. Null,
    // arrays and untagged objects get no name and fail below. The result refers into `json`, which
    // must outlive it.
    const bool tagged = json.IsObject() && json.AsObject().size() == 1;
    const std::string_view name = tagged             ? json.AsObject().front().first.c_str()
                                  : json.IsBool()    ? "bool"
                                  : json.IsInteger() ? "int"
                                  : json.IsNumber()  ? "float"
                                  : json.IsString()  ? "string"
                                                     : "";
    if (name.empty()) json.Fail("this value needs its type, as in {{ \"Vec3\": [0, 1, 0] }}");
    const VariableType* type = FindVariableType(name);
    if (!type) json.Fail("unknown variable type \"{}\"", name);
    return {*type, tagged ? json.AsObject().front().second : json};
}

const VariableType* Types::FindVariableType(std::string_view name) const {
    const auto found = variableTypes.find(name);
    return found == variableTypes.end() ? nullptr : &found->second;
}

// Scans in name order, so a type registered under several names gives the alphabetically first.
const VariableType* Types::FindVariableType(const std::type_info& type) const {
    for (const auto& [name, candidate] : variableTypes) {
        if (*candidate.type == type) return &candidate;
    }
    return nullptr;
}

}  // namespace engine
