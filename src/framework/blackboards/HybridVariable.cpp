/*
 * Resolves bindings written as "Blackboard/Variable", looking both names up again at each use.
 * `Check` reports a wrong name early, yet accepts a variable that so far exists only in the source
 * of a declared copy. Those declarations sit in one shared table, so `DeclareCopies` has to run
 * before the checks that rely on it.
 */
#include "framework/blackboards/HybridVariable.h"

#include <map>

#include "engine/core/Runtime.h"

namespace framework {

BlackboardBinding BlackboardBinding::Read(const engine::Json& json) {
    json.AllowOnly({"bind"});
    const std::string& path = json.At("bind").AsString();
    const std::size_t slash = path.find('/');
    if (slash == std::string::npos) json.Fail("expected \"Blackboard/Variable\", found \"{}\"", path);
    return {path.substr(0, slash), path.substr(slash + 1), json.Place()};
}

engine::Variable* BlackboardBinding::GetVariable() const {
    const auto* board = engine::GlobalBlackboard::Named(blackboard);
    return board ? board->Find(variable) : nullptr;
}

engine::Variable& BlackboardBinding::RequireVariable() const {
    if (engine::Variable* live = GetVariable()) return *live;
    // A default-made binding has no names to report, so it gets a message of its own.
    if (variable.empty()) throw engine::Error("this value must be bound to a blackboard variable");
    throw engine::Error("there is no variable \"{}/{}\"", blackboard, variable);
}

namespace {

struct Copies {
    /// The blackboard that each is copied from, by the one it is written to.
    std::map<std::string, std::string, std::less<>> sources;
};

bool Has(std::string_view blackboard, std::string_view variable) {
    const auto* board = engine::GlobalBlackboard::Named(blackboard);
    return board && board->Find(variable);
}

}  // namespace

void BlackboardBinding::Check() const {
    if (Has(blackboard, variable)) return;
    const auto& sources = engine::Slot<Copies>().sources;
    const auto source = sources.find(blackboard);
    // Only one step is followed: if A is copied from B and B from C, a name found only in C fails
    // for A.
    if (source != sources.end() && Has(source->second, variable)) return;
    throw engine::DataError("{}: there is no variable \"{}/{}\"", place, blackboard, variable);
}

void BlackboardBinding::DeclareCopies(std::string copy, std::string source) {
    engine::Slot<Copies>().sources.insert_or_assign(std::move(copy), std::move(source));
}

}  // namespace framework
