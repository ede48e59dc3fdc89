#pragma once

namespace app {

/// Tells the current runtime every name that the game's data can use. Call it before the first scene loads.
void RegisterTypes();

}  // namespace app
