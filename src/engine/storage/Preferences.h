#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Integers and texts by key, in the same file and transactions as the `SaveStore`. A value of the other type
/// is reported and reads as absent.
class Preferences {
public:
    static std::optional<int> GetInt(std::string_view key);
    static std::optional<std::string> GetString(std::string_view key);
    static void SetInt(std::string_view key, int value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteAll();

    /// Commits everything written so far, the saved game included, without waiting for the frame's end.
    /// What must survive a kill together with a flushed value has to be written before it.
    static void Flush();
};

}  // namespace engine
