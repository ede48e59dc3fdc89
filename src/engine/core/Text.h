#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Fills "{0}", "{1}", … of a pattern that comes from data. Other braces stay as they are.
std::string FillPattern(std::string_view pattern, std::span<const std::string> values);
std::string FillPattern(std::string_view pattern, const std::string& value);

/// The pieces between the separators, with the blanks around them removed.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator);

}  // namespace engine
