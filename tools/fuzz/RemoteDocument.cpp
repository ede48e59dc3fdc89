// The server's answer, met by a game in progress.

#include "engine/data/Types.h"
#include "engine/graph/Blackboard.h"
#include "engine/scene/Scenes.h"
#include "framework/blackboards/VariableList.h"
#include "framework/remote/LoadRemoteGlobalBlackboard.h"
#include "fuzz/Sandbox.h"
#include "fuzz/Target.h"

namespace fuzz {

using engine::Json;

/// For each blackboard that a server may tune, a document that repeats its values; and one of them all.
std::vector<Json> Seeds() {
    const Sandbox sandbox;
    engine::Scenes::LoadFirst("Game");
    std::vector<Json> seeds;
    Json all = Json::Object();
    for (const auto* loader : engine::Scenes::FindAll<framework::LoadRemoteGlobalBlackboard>()) {
        const auto& board = loader->Object().RequireComponent<engine::GlobalBlackboard>();
        const Json list = Json::Parse(framework::GlobalBlackboardExtensions::GetVariablesJson(board), "list");
        Json& document = seeds.emplace_back(Json::Object());
        const bool byIsland = board.Identifier().starts_with("Building");
        for (int island = 1; island <= kIslands; ++island) {
            const std::string key = (byIsland ? fmt::format("Level{}_", island) : "") + board.Identifier();
            document.Set(key, list);
            all.Set(key, list);
        }
    }
    seeds.push_back(all);
    return seeds;
}

void Try(std::string_view input) {
    const int island = 1 + static_cast<int>(input.size() % kIslands);
    Sandbox sandbox(SaveFrom(island), input);
    try {
        sandbox.Play();
    } catch (const engine::Error&) {
        // Tuning that makes no sense, such as a price in an unknown resource, is told as a fault.
    }
}

}  // namespace fuzz
