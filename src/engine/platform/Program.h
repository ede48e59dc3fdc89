#pragma once

#include <filesystem>
#include <string_view>

#include "engine/core/Math.h"

/// What the game and its tools need to make sense of their command lines.
namespace engine {

/// The folder "assets" beside the running program's folder.
std::filesystem::path DefaultAssetFolder();

/// The game's own folder in the user's data directory.
std::filesystem::path DefaultDataFolder(std::string_view game);

/// Reads "540x960"; throws for anything else, and for sizes that no screen has.
glm::ivec2 ParseSize(std::string_view text);

}  // namespace engine
