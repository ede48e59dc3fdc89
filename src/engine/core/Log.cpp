/*
 * Formats log lines, escapes them and passes them to a writer, which prints them until another is
 * set. The switch and the writer belong to the runtime, so a new one starts with the log on.
 */
#include "engine/core/Log.h"

#include <cstdio>

#include "engine/core/Runtime.h"
#include "engine/core/Text.h"

namespace engine {

namespace {

void Print(Log::Level level, std::string_view line) {
    const char* mark = level == Log::Level::Error     ? "error: "
                       : level == Log::Level::Warning ? "warning: "
                                                      : "";
    // The length is passed along because a string view need not end in a zero byte.
    std::printf("%s%.*s\n", mark, static_cast<int>(line.size()), line.data());
}

struct LogState {
    bool enabled = true;
    Log::Writer writer = Print;
};

}  // namespace

bool Log::Enabled() {
    return Slot<LogState>().enabled;
}

void Log::SetEnabled(bool enabled) {
    Slot<LogState>().enabled = enabled;
}

void Log::SetWriter(Writer writer) {
    Slot<LogState>().writer = std::move(writer);
}

void Log::Write(Level level, fmt::string_view format, fmt::format_args args) {
    // Escaped for the same reason as faults: lines quote outside text.
    if (Enabled()) Slot<LogState>().writer(level, Printable(fmt::vformat(format, args)));
}

}  // namespace engine
