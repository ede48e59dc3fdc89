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

/// Text from outside (a server, a save, a file or its name) made safe for a terminal and one line:
/// control bytes, C1 controls and bytes that are not UTF-8 become \n, \xff and the like, and a
/// backslash is doubled, so that no escape sequence reaches the terminal and the original can be read back.
std::string Printable(std::string_view text);

}  // namespace engine
