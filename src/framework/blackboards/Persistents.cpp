#include "framework/blackboards/Persistents.h"

#include "engine/data/Types.h"
#include "engine/storage/Preferences.h"
#include "framework/blackboards/VariableList.h"

namespace framework {

void Persistents::Save(std::string_view key) const {
    engine::Preferences::SetString(key, GlobalBlackboardExtensions::GetVariablesJson(Blackboard()));
    engine::Preferences::Flush();
}

void Persistents::Load(std::string_view key, std::string_view defaultData) const {
    const std::string text = engine::Preferences::GetString(key).value_or(std::string(defaultData));
    const engine::Json list = engine::Json::Parse(text, std::string(key));
    const std::vector<GlobalBlackboardVariable> entries(list.AsArray().begin(), list.AsArray().end());

    for (const GlobalBlackboardVariable& entry : entries) {
        engine::Variable* variable = Blackboard().Find(entry.Name());
        if (!variable || !variable->Type() || !variable->Type()->write) continue;
        // The variable's type may have changed since the list was written.
        const engine::Json value = entry.ResolveType().write(entry.Value()).PlacedAt(list);
        variable->Set(ConvertValue(value, *variable->Type()));
    }
}

}  // namespace framework
