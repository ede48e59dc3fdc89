#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Runtime.h"
#include "engine/data/Json.h"
#include "staging/TemporaryFolder.h"

/// Shortcuts into a late game, for tests and measurements. They work on the shipped assets, through the
/// game's own components; the bot never uses them.
namespace staging {

inline constexpr float kFrame = 1.0f / 60;

/// A runtime with the game's types registered and its log off.
class GameRuntime {
public:
    /// A new game, in a data folder of its own.
    GameRuntime();
    explicit GameRuntime(const std::filesystem::path& dataFolder, std::uint64_t seed = 1);

private:
    void Boot(const std::filesystem::path& dataFolder, std::uint64_t seed);

    std::optional<TemporaryFolder> ownFolder;
    std::optional<engine::Runtime> runtime;
};

// Before `Launch`:

/// Changes one variable of "tuning/<blackboard>" in this runtime.
void Tune(const std::string& blackboard, const std::string& variable, const engine::Json& value);
/// Makes a new game begin on that island, with the tutorial and all its waves behind it unless `peaceful` is
/// false.
void BeginOnIsland(int island, bool peaceful = true);

/// Loads the game and runs it until it answers the joystick.
void Launch();
/// Runs until the game, which may be loading, answers the joystick; throws if it does not.
void AwaitPlay();
void RunFor(float seconds);

void Give(const std::string& kind, int amount);
/// Makes the stock of that kind exactly `amount`.
void Hold(const std::string& kind, int amount);
void GiveTool(const std::string& kind);
/// Completes the site of that name, and so all the stages before it that stand in its way.
void Build(const std::string& site);
void BuildEverything();
/// Puts the figure there.
void PlaceFigure(engine::Vec3 position);
/// Copies of a template, on free ground around a point.
void Populate(const std::string& source, int count, engine::Vec3 center, float radius);
/// The large island with everything built, and that many servants of both kinds at work.
void SettleLargeIsland(int servants);
/// Empties the storages, as the player would, and tells how much was in them.
int EmptyStorages();

}  // namespace staging
