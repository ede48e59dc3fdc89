#pragma once

/// Long and rough runs of the shipped game. Each throws when the game does not hold up.
namespace endurance {

/// Servants work for that many game hours, and nothing piles up.
void Hours(int hours);
/// The island is loaded that many times, and nothing piles up.
void Reloads(int count);
/// Random fingers and trips to the background, on a rich island with its waves still to come.
void Monkey(int minutes);
/// SIGKILL during play, loading and sailing; every next start finds a whole, recent save.
void Kills(int count);

/// Throws if the runtime has had a fault or a damaged save.
void RequireNoTrouble();

}  // namespace endurance
