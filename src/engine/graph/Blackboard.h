#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Recipe.h"
#include "engine/data/Value.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/Component.h"

namespace engine {

struct VariableType;

/// A named value on a blackboard. Keep one by `Handle`.
class Variable final : public Tracked {
public:
    Variable(std::string name, const VariableType* type, Value value);

    const std::string& Name() const { return name; }
    /// Null for a variable that takes any value.
    const VariableType* Type() const { return type; }

    const Value& Get() const { return value; }
    template <class T>
    T As() const {
        return value.As<T>();
    }
    /// Throws for a value of another kind. Setting the value that it has notifies nobody.
    void Set(Value newValue);
    Stream<Value> ObserveChanged() const { return changed.Observe(); }

private:
    std::string name;
    const VariableType* type;
    Value value;
    Subject<Value> changed;
};

/// Variables by name, in the order in which they were declared. In data it is an object, or the name of an
/// asset that is one:
///
///     { "Speed": 5.5, "Day": 1, "Start": { "Signal": "signals/GameStart" }, "Target": { "Object": null } }
///     { "$type": "List<int>", "Player_Axe": [1, 2, 4] }    // one type for all
class Blackboard {
public:
    static Recipe Compile(const Json& json, const Scope& scope);
    /// The types of the variables that `json` declares.
    static std::map<std::string, const VariableType*, std::less<>> Declarations(const Json& json);

    Variable* Find(std::string_view name) const;
    /// A name that it lacks becomes a new variable, of `type` or else of the value's own plain type.
    Variable& Set(std::string_view name, Value value, const VariableType* type = nullptr);
    std::unique_ptr<Variable> Remove(std::string_view name);
    const std::vector<Variable*>& Variables() const { return ordered; }

private:
    std::map<std::string, std::unique_ptr<Variable>, std::less<>> byName;
    std::vector<Variable*> ordered;
};

/// A blackboard that everything can find by its identifier, from before its scene wakes.
class GlobalBlackboard final : public Component, public Blackboard {
public:
    static void Describe(Schema<GlobalBlackboard>& schema);
    /// Its one field is "variables".
    static Recipe Compile(const Json& json, const Scope& scope);

    /// The earliest of that identifier that still exists, or null.
    static GlobalBlackboard* Named(std::string_view identifier);

    /// Its object's name.
    const std::string& Identifier() const;

private:
    void Prepare() override;
    /// For a graph that learns the name while it runs.
    Value ValueOf(const std::string& name) const;
};

}  // namespace engine
