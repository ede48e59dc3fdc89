/*
 * Reaches a global blackboard through the name of the accessor's own type. Reads go through
 * `Lookup` and take null to mean that nothing is there, while writes and removals go through
 * `Blackboard()`, which throws instead.
 */
#include "framework/blackboards/GlobalBlackboardAccessor.h"

#include "engine/data/Types.h"

namespace framework {

BlackboardAccess::BlackboardAccess(const std::type_info& accessor) : identifier(engine::TypeName(accessor)) {}

engine::Variable* BlackboardAccess::GetVariable(std::string_view name) const {
    const auto* board = Lookup();
    return board ? board->Find(name) : nullptr;
}

bool BlackboardAccess::IsOfType(const engine::Variable& variable, const std::type_info& type) {
    return variable.Type() && *variable.Type()->type == type;
}

std::unique_ptr<engine::Variable> BlackboardAccess::RemoveVariable(std::string_view name) const {
    return Blackboard().Remove(name);
}

std::vector<engine::Variable*> BlackboardAccess::GetVariables() const {
    const auto* board = Lookup();
    return board ? board->Variables() : std::vector<engine::Variable*>();
}

engine::GlobalBlackboard& BlackboardAccess::Blackboard() const {
    if (auto* board = Lookup()) return *board;
    throw engine::Error("the global blackboard \"{}\" is not loaded", identifier);
}

engine::GlobalBlackboard* BlackboardAccess::Lookup() const {
    // While the handle is empty, each call searches by name again, so a blackboard that loads
    // after the first use is still found.
    if (!blackboard) blackboard = engine::GlobalBlackboard::Named(identifier);
    return blackboard.Get();
}

engine::Variable& BlackboardAccess::Set(std::string_view name, engine::Value value,
                                        const std::type_info& type) const {
    // The declared type is looked up only for a name that is still missing; for an existing
    // variable null is passed.
    const auto* newType = HasVariable(name) ? nullptr : engine::Slot<engine::Types>().FindVariableType(type);
    return Blackboard().Set(name, std::move(value), newType);
}

}  // namespace framework
