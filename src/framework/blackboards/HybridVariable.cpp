#include "framework/blackboards/HybridVariable.h"

namespace framework {

BlackboardBinding BlackboardBinding::Read(const engine::Json& json) {
    json.AllowOnly({"bind"});
    const std::string& path = json.At("bind").AsString();
    const std::size_t slash = path.find('/');
    if (slash == std::string::npos) json.Fail("expected \"Blackboard/Variable\", found \"{}\"", path);
    return {path.substr(0, slash), path.substr(slash + 1)};
}

engine::Variable* BlackboardBinding::GetVariable() const {
    const auto* board = engine::GlobalBlackboard::Named(blackboard);
    return board ? board->Find(variable) : nullptr;
}

engine::Variable& BlackboardBinding::RequireVariable() const {
    if (engine::Variable* live = GetVariable()) return *live;
    if (variable.empty()) throw engine::Error("this value must be bound to a blackboard variable");
    throw engine::Error("there is no variable \"{}/{}\"", blackboard, variable);
}

}  // namespace framework
