/*
 * Finds the program's folders on Linux and reads a picture size from text.
 */
#include "engine/platform/Program.h"

#include <charconv>
#include <cstdlib>

#include "engine/core/Error.h"
#include "engine/core/Text.h"

namespace engine {

// From /opt/game/bin/game this gives /opt/game/assets. An unreadable link throws.
std::filesystem::path DefaultAssetFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
}

// An empty variable counts as unset. The folder is only named here, not created.
std::filesystem::path DefaultDataFolder(std::string_view game) {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return std::filesystem::path(data) / game;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share" / game;
    throw Error("there is no home folder to save in; name a folder with --data-dir");
}

glm::ivec2 ParseSize(std::string_view text) {
    constexpr int kLeast = 160;
    constexpr int kMost = 8192;
    const auto read = [](std::string_view digits, int& side) {
        const char* end = digits.data() + digits.size();
        // All characters must be digits of the number, so "800a" fails. Empty or overflowing input
        // leaves `side` at 0, which the lower limit turns down.
        return std::from_chars(digits.data(), end, side).ptr == end && side >= kLeast && side <= kMost;
    };
    const std::vector<std::string_view> sides = Split(text, "x");
    glm::ivec2 size(0);
    // The count is checked first, as the indexing relies on it.
    if (sides.size() != 2 || !read(sides[0], size.x) || !read(sides[1], size.y)) {
        throw Error("\"{}\" is no size: expected WxH, each from {} to {}", text, kLeast, kMost);
    }
    return size;
}

}  // namespace engine
