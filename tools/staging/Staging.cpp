/*
 * Boots the game without its log, changes its tuning data, and then drives it in fixed steps to a
 * wanted state. Tuning is redefined as assets before the game scene loads; after that the helpers
 * act on live objects. Time passes only through RunFor, which steps the current runtime, so a
 * GameRuntime must exist throughout.
 */
#include "staging/Staging.h"

#include "app/Register.h"
#include "autoplay/Survey.h"
#include "buildings/sites/Building.h"
#include "buildings/usable/Storage.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/platform/Program.h"
#include "engine/scene/Template.h"
#include "gathering/characters/MainPlayerCharacter.h"
#include "gathering/characters/Player.h"

namespace staging {

using engine::Vec3;
using gathering::Resource;

GameRuntime::GameRuntime() {
    // The folder is made first and, being declared before the runtime, is also destroyed after it.
    Boot(ownFolder.emplace().Path(), 1);
}

GameRuntime::GameRuntime(const std::filesystem::path& dataFolder, std::uint64_t seed) {
    Boot(dataFolder, seed);
}

void GameRuntime::Boot(const std::filesystem::path& dataFolder, std::uint64_t seed) {
    runtime.emplace(engine::RuntimeSettings{
        .assetFolder = engine::DefaultAssetFolder(), .dataFolder = dataFolder, .seed = seed});
    engine::Log::SetEnabled(false);
    app::RegisterTypes();
}

void Tune(const std::string& blackboard, const std::string& variable, const engine::Json& value) {
    engine::Json variables = engine::Assets::Get("tuning/" + blackboard);
    variables.At(variable);
    variables.Set(variable, value);
    // The whole blackboard is defined anew with one value changed. Each call starts from the
    // current definition, so successive changes add up.
    engine::Assets::Define("tuning/" + blackboard, variables.Dump());
}

void BeginOnIsland(int island, bool peaceful) {
    Tune("Persistents", "CurrentLevelIndex", island);
    for (const char* flag : {"PlayedCutscene", "PlayedIntroduction"}) Tune("Persistents", flag, true);
    for (const char* wave :
         {"PassedFirstEnemyWave", "RepelledScouts", "ClearedArea", "SecuredArea", "BrokeSiege"}) {
        // Writes the flag either way, so false clears a wave that the assets mark as passed.
        Tune("Persistents", wave, peaceful);
    }
}

void Launch() {
    engine::Scenes::LoadFirst("Game");
    AwaitPlay();
}

void AwaitPlay() {
    constexpr int kMostFrames = 900;
    for (int frame = 0; !autoplay::IsPlaying(); ++frame) {
        // The limit is 900 steps of 1/60 s, or 15 seconds of game time.
        if (frame == kMostFrames) throw engine::Error("the game does not start");
        RunFor(kFrame);
    }
}

void RunFor(float seconds) {
    // Rounds to whole frames: 3 seconds are 180 steps, 0.01 seconds one, and less than half a
    // frame none.
    for (auto frames = std::lround(seconds / kFrame); frames > 0; --frames)
        engine::Runtime::Current().Step(kFrame);
}

void Give(const std::string& kind, int amount) {
    gathering::Player::Instance().AddResource(Resource::Create(kind), amount);
}

void Hold(const std::string& kind, int amount) {
    // The difference may be negative: holding 5 with 8 in stock gives -3.
    Give(kind, amount - autoplay::Stock(kind));
}

void GiveTool(const std::string& kind) {
    gathering::MainPlayerCharacter::Instance().EnableTool(Resource::Create(kind));
}

void Build(const std::string& site) {
    auto& wanted = engine::Handle(engine::Scenes::Find(site))->RequireComponent<buildings::Building>();
    while (!wanted.Object().IsActive()) autoplay::OpenSites().at(0)->Complete();
    // A site that is already built is left alone, so building it again just runs two frames.
    if (!wanted.Built()) wanted.Complete();
    RunFor(2 * kFrame);
}

void BuildEverything() {
    Build("Ship");
}

void PlaceFigure(Vec3 position) {
    autoplay::Figure().SetPosition(position + Vec3(0, 0.02f, 0));
}

void Populate(const std::string& source, int count, Vec3 center, float radius) {
    const auto& original = *engine::LoadAsset<engine::Template>(source);
    for (int i = 0; i < count; ++i) {
        const engine::Vec2 offset = engine::Random::Shared().InsideUnitCircle() * radius;
        // Snapping to the navigation surface can move a copy outside the radius; value() throws if
        // there is no such point.
        original.Instantiate(
            engine::NavigationSurface::Find()->NearestPoint(center + Vec3(offset.x, 0, offset.y)).value());
    }
}

void SettleLargeIsland(int servants) {
    BeginOnIsland(3);
    Launch();
    BuildEverything();
    Populate("templates/servants/woodcutter", servants / 2, {-15, 0, -5}, 12);
    // Takes the remainder of an odd count: 7 servants become 3 woodcutters and 4 stonecutters.
    Populate("templates/servants/stonecutter", servants - servants / 2, {15, 0, -5}, 12);
    PlaceFigure({0, 0, -4});
    RunFor(3);
}

int EmptyStorages() {
    int total = 0;
    for (auto* stored : engine::Scenes::FindAll<buildings::StoredResource>()) {
        total += stored->CurrentAmount();
        stored->SetAmount(0);
    }
    return total;
}

}  // namespace staging
