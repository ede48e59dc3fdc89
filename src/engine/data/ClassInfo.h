#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/data/Recipe.h"
#include "engine/data/Value.h"

namespace engine {

/// A parameter's or a variable's type, as far as data needs to know it.
struct ValueType {
    ValueKind kind = ValueKind::Any;
    Compiler compile = nullptr;  ///< Makes a `Value` of a literal.
};

struct FieldInfo {
    std::string name;
    const std::type_info* type = nullptr;
    bool required = false;
    std::function<void*(void* instance)> locate;
    Compiler compile = nullptr;  ///< Null for a field that data only names, such as a flow output.
    Json (*write)(const void* field) = nullptr;
};

/// A method, a property or a stream that data may use.
struct MemberInfo {
    std::string name;
    bool isStatic = false;
    std::vector<ValueType> parameters;
    ValueKind result = ValueKind::None;
    bool isStream = false;
    std::function<Value(const Value& target, std::span<const Value> arguments)> call;
};

/// What a class's `Describe` has declared.
struct ClassInfo {
    std::string name;
    const std::type_info* type = nullptr;
    std::vector<FieldInfo> fields;
    std::vector<MemberInfo> members;
    Matcher matches = nullptr;                       ///< Null for a record.
    std::unique_ptr<Tracked> (*create)() = nullptr;  ///< Null unless data can make one.
    Compiler compile = nullptr;

    const FieldInfo* FindField(std::string_view field) const;
    const MemberInfo* FindMember(std::string_view member) const;
    /// These replace an inherited entry of the same name.
    void Add(FieldInfo field);
    void Add(MemberInfo member);
    void Inherit(const ClassInfo& base, void* (*upcast)(void*));

    /// Reads the members of `json` as fields; "type" is left to whoever chose the class, unless it is one.
    Recipe CompileFields(const Json& json, const Scope& scope) const;
    Json WriteFields(const void* instance) const;
};

/// A literal whose type nothing else tells: true, 3, 2.5, "text", null, or { "Vec3": [0, 1, 0] } with the
/// name of a variable type.
Recipe CompileAnyValue(const Json& json, const Scope& scope);
[[noreturn]] Recipe RefuseLiteral(const Json& json, const Scope& scope);

}  // namespace engine
