#pragma once

#include <string_view>
#include <vector>

#include "engine/data/Json.h"

/// What each fuzzer defines. All four read JSON.
namespace fuzz {

/// Sound inputs to start from. They are made from the game's assets and saves, so they never go stale.
std::vector<engine::Json> Seeds();
/// Gives one input to the game. A crash, a hang or an exception that escapes is a finding.
void Try(std::string_view input);

}  // namespace fuzz
