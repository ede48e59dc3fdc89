// A whole save with any values in it: { "game": { key: value }, "preferences": { key: value } }.
// The game must start on it, and without a fault.

#include "fuzz/Sandbox.h"
#include "fuzz/Target.h"

namespace fuzz {

using engine::Json;
using engine::SaveTable;

namespace {

/// A variable list is stored as a text. In the input it is a list, so that its values are changed too.
Json ToInput(const SaveTable& table) {
    Json::Object rows;
    for (const auto& [key, text] : table) {
        const Json value = Json::Parse(text, key);
        rows.emplace_back(key, key == "Persistents" ? Json::Parse(value.AsString(), key) : value);
    }
    return rows;
}

SaveTable ToTable(const Json& rows) {
    SaveTable table;
    for (const auto& [key, value] : rows.AsObject())
        table[key] = (key == "Persistents" && value.IsArray() ? Json(value.Dump()) : value).Dump();
    return table;
}

std::optional<engine::SaveContents> ToSave(std::string_view input) try {
    const Json tables = Json::Parse(input, "input");
    return engine::SaveContents{ToTable(tables.At("game")), ToTable(tables.At("preferences"))};
} catch (const engine::DataError&) {
    return std::nullopt;
}

}  // namespace

std::vector<Json> Seeds() {
    std::vector<Json> seeds;
    for (int island = 1; island <= kIslands; ++island) {
        const engine::SaveContents save = SaveFrom(island);
        seeds.emplace_back(
            Json::Object{{"game", ToInput(save.game)}, {"preferences", ToInput(save.preferences)}});
    }
    return seeds;
}

void Try(std::string_view input) {
    if (const auto save = ToSave(input)) Sandbox(*save).Play();
}

}  // namespace fuzz
