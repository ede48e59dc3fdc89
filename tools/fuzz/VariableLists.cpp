// A variable list, read into a blackboard that has every plain type, and written out again.

#include "engine/data/Assets.h"
#include "engine/data/Types.h"
#include "engine/graph/Blackboard.h"
#include "engine/scene/Scenes.h"
#include "framework/blackboards/Persistents.h"
#include "framework/blackboards/VariableList.h"
#include "fuzz/Sandbox.h"
#include "fuzz/Target.h"

namespace fuzz {

using engine::Json;
using framework::Persistents;

namespace {

void LoadBoard() {
    engine::Assets::Define("scenes/Board", R"({ "children": [{ "name": "Persistents", "components": [
        { "type": "GlobalBlackboard", "variables": {
            "Day": 1, "Speed": 1.5, "Seen": true, "Title": "text", "Place": { "Vec3": [1, 2, 3] },
            "Slide": { "SlideType": "SlideToUI" }, "Levels": { "List<int>": [1, 2] }, "Target": { "Object": null },
            "Cost": { "RequirementPairCollection": { "Wood": 5 } },
            "Costs": { "List<RequirementPairCollection>": [{}, { "Stone": 2, "Coin": 1 }] } } }] }] })");
    engine::Scenes::LoadFirst("Board");
}

std::string Written() {
    return framework::GlobalBlackboardExtensions::GetVariablesJson(
        *engine::Scenes::FindFirst<engine::GlobalBlackboard>());
}

}  // namespace

std::vector<Json> Seeds() {
    const Sandbox sandbox;
    LoadBoard();
    return {Json::Parse(Written(), "list")};
}

void Try(std::string_view input) {
    // One runtime serves every input, as the first load below undoes the last one.
    static const Sandbox sandbox;
    static const std::string fresh = (LoadBoard(), Written());
    const auto load = [](std::string_view list) { Persistents::Instance().Load("Unsaved", list); };

    load(fresh);
    try {
        load(input);
    } catch (const engine::DataError&) {
        // A refusal is sound. What was taken before it must be too.
    }
    const std::string written = Written();
    load(fresh);
    load(written);
    if (Written() != written) throw engine::Error("{} comes back as {}", written, Written());
}

}  // namespace fuzz
