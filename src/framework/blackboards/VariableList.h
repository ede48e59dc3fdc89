#pragma once

#include <string>

#include "engine/data/Json.h"
#include "engine/data/Value.h"

namespace engine {
class Blackboard;
struct VariableType;
}  // namespace engine

/// The text form in which a blackboard's values leave the game and come back:
///
///     [{"name":"Day","value":3,"type":"int"},{"name":"PlayedIntroduction","value":true,"type":"bool"}]
///
/// Types have the names that blackboards give them in data. Whatever is faulty throws a `DataError`.
namespace framework {

struct GlobalBlackboardExtensions {
    /// A variable that refers to an object or an asset is written with a null value.
    static std::string GetVariablesJson(const engine::Blackboard& blackboard, bool includeType = true);
};

/// An element of a list whose reader knows the type from elsewhere.
class GlobalBlackboardVariableWithoutType {
public:
    /// Other members are ignored, and missing ones read as null.
    explicit GlobalBlackboardVariableWithoutType(const engine::Json& element);

    const std::string& Name() const { return name; }
    engine::Value GetValue(const engine::VariableType& target) const;

private:
    std::string name;
    engine::Json value;
};

class GlobalBlackboardVariable : public GlobalBlackboardVariableWithoutType {
public:
    explicit GlobalBlackboardVariable(const engine::Json& element);

    const std::string& Type() const { return type.AsString(); }
    const engine::VariableType& ResolveType() const;
    engine::Value Value() const { return GetValue(ResolveType()); }

private:
    engine::Json type;
};

/// The type that the text `name` names. Only plain data can be named: no list reaches objects or assets.
const engine::VariableType& ResolvePlainType(const engine::Json& name);

/// Numbers, booleans and texts convert into each other, a fraction to the nearest whole number with halves
/// going to the even one. Null gives the type's default.
engine::Value ConvertValue(const engine::Json& value, const engine::VariableType& type);

}  // namespace framework
