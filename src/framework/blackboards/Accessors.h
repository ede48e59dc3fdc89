#pragma once

#include "framework/blackboards/GlobalBlackboardAccessor.h"

/// The general global blackboards. `Persistents` has a header of its own, and those of stats and costs are in
/// buildings/.
namespace framework {

/// Game tuning; the remote configuration may override it.
struct GameConfigs final : GlobalBlackboardAccessor<GameConfigs> {};
/// Tuning of the flight of gathered pieces.
struct LocalConfigs final : GlobalBlackboardAccessor<LocalConfigs> {};
/// The graphs' game state.
struct GameState final : GlobalBlackboardAccessor<GameState> {};
/// Values of the running game.
struct TempVars final : GlobalBlackboardAccessor<TempVars> {};
/// Objects of the running scene.
struct SceneReferences final : GlobalBlackboardAccessor<SceneReferences> {};
/// Signals, materials and resource kinds.
struct AssetReferences final : GlobalBlackboardAccessor<AssetReferences> {};
/// Feedback effects and the signal that plays them.
struct Feedbacks final : GlobalBlackboardAccessor<Feedbacks> {};

}  // namespace framework
