#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/graph/Blackboard.h"

namespace framework {

/// Reads and writes the variables of one global blackboard by name. While that blackboard is not loaded,
/// every variable is missing and writing is an error.
class BlackboardAccess {
public:
    /// The live variable, or null.
    engine::Variable* GetVariable(std::string_view name) const;
    /// The live variable if it is declared of type V, or null; one that takes any value is of no type.
    template <class V>
    engine::Variable* GetVariable(std::string_view name) const {
        engine::Variable* variable = GetVariable(name);
        return variable && IsOfType(*variable, typeid(V)) ? variable : nullptr;
    }

    /// A missing variable reads as V's default.
    template <class V>
    V GetVariableValue(std::string_view name) const {
        const engine::Variable* variable = GetVariable(name);
        return variable ? variable->As<V>() : V{};
    }

    /// A missing variable is added.
    template <class V>
    engine::Variable& SetVariableValue(std::string_view name, const V& value) const {
        return Set(name, value, typeid(V));
    }

    bool HasVariable(std::string_view name) const { return GetVariable(name) != nullptr; }
    std::unique_ptr<engine::Variable> RemoveVariable(std::string_view name) const;
    std::vector<engine::Variable*> GetVariables() const;
    int VariableCount() const { return static_cast<int>(GetVariables().size()); }

protected:
    explicit BlackboardAccess(const std::type_info& accessor);

    /// Throws when it is not loaded.
    engine::GlobalBlackboard& Blackboard() const;

private:
    static bool IsOfType(const engine::Variable& variable, const std::type_info& type);
    engine::GlobalBlackboard* Lookup() const;
    engine::Variable& Set(std::string_view name, engine::Value value, const std::type_info& type) const;

    std::string identifier;
    mutable engine::Handle<engine::GlobalBlackboard> blackboard;
};

/// Base of the accessor T, which reaches the global blackboard that has T's own name.
template <class T>
class GlobalBlackboardAccessor : public BlackboardAccess {
public:
    static T& Instance() { return engine::Slot<T>(); }

    GlobalBlackboardAccessor() : BlackboardAccess(typeid(T)) {}
};

}  // namespace framework
