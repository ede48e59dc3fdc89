#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Small files in the data folder, by name. Writing throws when the disk refuses.
namespace engine {

/// None when the file cannot be read.
std::optional<std::string> ReadDataFile(std::string_view name);
/// A kill leaves the old contents or the new, never a mixture.
void ReplaceDataFile(std::string_view name, std::string_view contents);
/// Returns the file's new size.
std::size_t AppendToDataFile(std::string_view name, std::string_view text);

}  // namespace engine
