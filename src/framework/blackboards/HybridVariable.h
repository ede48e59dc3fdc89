#pragma once

#include <string>

#include "engine/data/LateChecks.h"
#include "engine/data/Schema.h"
#include "engine/graph/Blackboard.h"

namespace framework {

/// Names one variable of one global blackboard, and looks it up at each use.
struct BlackboardBinding {
    /// Reads { "bind": "GameConfigs/Player_MovementSpeed" }.
    static BlackboardBinding Read(const engine::Json& json);

    /// The live variable; null when it or its blackboard is missing.
    engine::Variable* GetVariable() const;
    /// Throws instead.
    engine::Variable& RequireVariable() const;
    /// Throws a `DataError` when the variable is missing, which would read as the default without a word.
    /// Run once the instance that holds the binding stands, with its blackboards.
    void Check() const;
    /// The variables of the blackboard `copy` are written from those of the same names in `source`, so a
    /// binding may name one that `source` has before it is written.
    static void DeclareCopies(std::string copy, std::string source);

    std::string blackboard;
    std::string variable;
    std::string place;  ///< Where the data names it, as "file:line".
};

template <class T>
struct FromBlackboard : BlackboardBinding {
    /// A missing variable reads as T's default.
    T GetValue() const {
        const engine::Variable* live = GetVariable();
        return live ? live->As<T>() : T{};
    }
};

/// A tuning value: in data either a constant, or { "bind": "Blackboard/Variable" }.
template <class T>
class HybridVariable {
public:
    HybridVariable() = default;
    explicit HybridVariable(T value) : value(std::move(value)) {}

    static engine::Recipe Compile(const engine::Json& json, const engine::Scope& scope) {
        if (json.Find("bind")) {
            HybridVariable bound;
            bound.useBlackboard = true;
            bound.blackboardVariable = {BlackboardBinding::Read(json)};
            return [bound = std::move(bound)](void* out, const engine::Links&) {
                *static_cast<HybridVariable*>(out) = bound;
                engine::LateChecks::Add([binding = static_cast<const BlackboardBinding&>(
                                             bound.blackboardVariable)] { binding.Check(); });
            };
        }
        return [fill = engine::Compile<T>(json, scope)](void* out, const engine::Links& links) {
            *static_cast<HybridVariable*>(out) = HybridVariable(engine::Make<T>(fill, links));
        };
    }

    /// Read anew at each call, never cached.
    T Value() const { return useBlackboard ? blackboardVariable.GetValue() : value; }
    const FromBlackboard<T>& BlackboardVariable() const { return blackboardVariable; }

private:
    bool useBlackboard = false;
    T value{};
    FromBlackboard<T> blackboardVariable;
};

}  // namespace framework
