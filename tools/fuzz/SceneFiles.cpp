// An island's scene file. It may be refused and it may cause faults, but nothing worse.

#include <set>

#include "engine/data/Types.h"
#include "engine/scene/Expand.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "fuzz/Sandbox.h"
#include "fuzz/Target.h"

namespace fuzz {

using engine::Assets;
using engine::Json;

/// The islands as they are written, and a scene for each kind of object on them with all its fields in view.
std::vector<Json> Seeds() {
    const Sandbox sandbox;
    std::vector<Json> seeds;
    std::set<std::string> names;
    const auto add = [&](const Json& object) {
        const Json* name = object.Find("name");
        if (names.insert(name ? name->AsString() : "").second)
            seeds.emplace_back(Json::Object{{"children", Json::Array{object}}});
    };
    for (int island = 1; island <= kIslands; ++island) {
        const Json& scene = Assets::Get(fmt::format("scenes/Level{}", island));
        seeds.push_back(scene);
        if (const Json* base = scene.Find("extends")) seeds.push_back(Assets::Get(*base));
        const engine::Expansion expansion(scene);
        for (const Json& object : expansion.Result().At("children").AsArray()) add(object);
    }
    return seeds;
}

void Try(std::string_view input) {
    Sandbox sandbox;
    try {
        Assets::Define("scenes/Level1", input);
        engine::LoadAsset<engine::Template>("scenes/Level1");
    } catch (const engine::DataError&) {
        return;
    }
    engine::Scenes::LoadFirst("Game");
    sandbox.RunFor(2);
}

}  // namespace fuzz
