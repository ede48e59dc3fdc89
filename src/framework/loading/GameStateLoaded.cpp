/*
 * Turns the persistency event into a lasting flag: the subscription made in `OnInit` sets it and
 * nothing here clears it, so a check just reads it and never waits.
 */
#include "framework/loading/GameStateLoaded.h"

#include "engine/core/Log.h"
#include "gathering/persistence/Persistency.h"

namespace framework {

void GameStateLoaded::OnInit() {
    engine::Log::Info("[GameStateLoaded] - Subscribing to persistency");
    gathering::Persistency::Loaded().Subscribe(Lifetime(), [this] {
        engine::Log::Info("[GameStateLoaded] - Persistency Loaded");
        loaded = true;
    });
}

bool GameStateLoaded::OnCheck() {
    engine::Log::Info("[{0}] - Checking loaded: {1}", "GameStateLoaded", loaded ? "True" : "False");
    return loaded;
}

}  // namespace framework
