#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/data/Schema.h"

namespace engine {

/// A type that a blackboard variable can have.
struct VariableType : ValueType {
    std::string name;
    const std::type_info* type = nullptr;
    bool isEnum = false;
    Value initial;
    /// Null unless the type is plain data. Only such types may be named by text from outside.
    Json (*write)(const Value& value) = nullptr;
};

/// A key of an object that is short for a component, as "model" is for a renderer.
struct Shorthand {
    std::string key;
    std::string component;
    std::string field;  ///< Receives the key's value; when empty, the value is the component's fields.
};

/// The names that data can use. It is a slot of the runtime, filled by each folder's `Register`.
class Types {
public:
    /// A component, node, asset, interface or record, under its class name unless another is given.
    template <class T>
    void Add(const std::string& name = {}) {
        AddClass(ClassOf<T>(), name);
    }

    template <class T>
    void AddVariableType(std::string name) {
        VariableType added{ValueTypeOf<T>(), std::move(name), &typeid(T), std::is_enum_v<T>, T{}};
        if constexpr (IsWritable<T>()) added.write = [](const Value& value) { return Write(value.As<T>()); };
        AddVariableType(std::move(added));
    }

    void AddShorthand(Shorthand shorthand) { shorthands.push_back(std::move(shorthand)); }
    /// Runs once, after the objects of the first scene have woken.
    void AddStartupHook(std::function<void()> hook) { startupHooks.push_back(std::move(hook)); }

    /// These fail at `place`, or at `name`, when there is no such thing.
    const ClassInfo& Class(std::string_view name, const Json& place) const;
    const ClassInfo& Creatable(const Json& name) const;
    /// `name` is "Class.Member".
    std::pair<const ClassInfo&, const MemberInfo&> Member(std::string_view name, const Json& place) const;
    /// The type of a literal as `CompileAnyValue` reads it, and the part of it that is the value.
    std::pair<const VariableType&, const Json&> TypedLiteral(const Json& json) const;

    const VariableType* FindVariableType(std::string_view name) const;
    const VariableType* FindVariableType(const std::type_info& type) const;
    const std::vector<Shorthand>& Shorthands() const { return shorthands; }
    const std::vector<std::function<void()>>& StartupHooks() const { return startupHooks; }

private:
    void AddClass(const ClassInfo& info, std::string name);
    void AddVariableType(VariableType type);

    std::map<std::string, const ClassInfo*, std::less<>> classes;
    std::map<std::string, VariableType, std::less<>> variableTypes;
    std::vector<Shorthand> shorthands;
    std::vector<std::function<void()>> startupHooks;
};

}  // namespace engine
