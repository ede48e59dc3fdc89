#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

namespace engine {

/// The game's own log, on standard output. The game switches it off after the first scene, so what a
/// developer or a player must hear of goes to `Faults` instead.
class Log {
public:
    enum class Level { Info, Warning, Error };
    using Writer = std::function<void(Level, std::string_view line)>;

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, const Args&... args) {
        Write(Level::Info, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, const Args&... args) {
        Write(Level::Warning, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, const Args&... args) {
        Write(Level::Error, format, fmt::make_format_args(args...));
    }

    static bool Enabled();
    static void SetEnabled(bool enabled);
    /// Sends the lines elsewhere.
    static void SetWriter(Writer writer);

private:
    static void Write(Level level, fmt::string_view format, fmt::format_args args);
};

}  // namespace engine
