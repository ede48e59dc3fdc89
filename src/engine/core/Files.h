#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

/// All its bytes; none when it cannot be opened.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

}  // namespace engine
