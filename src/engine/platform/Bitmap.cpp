/*
 * Shrinks, combines and saves images whose rows run from the bottom up.
 */
#include "engine/platform/Bitmap.h"

#include <algorithm>

#include <stb_image_write.h>

#include "engine/core/Error.h"

namespace engine {

Bitmap Bitmap::Halved() const {
    Bitmap half(size / 2);
    for (int y = 0; y < half.size.y; ++y) {
        for (int x = 0; x < half.size.x; ++x) {
            const auto part = [&](int right, int up) { return glm::ivec4(At(2 * x + right, 2 * y + up)); };
            // The sum is taken in ints, since four bytes can reach 1020. Adding 2 rounds to the
            // nearest: 1, 1, 0 and 0 give 1. An odd last row or column is dropped.
            half.At(x, y) = (part(0, 0) + part(1, 0) + part(0, 1) + part(1, 1) + 2) / 4;
        }
    }
    return half;
}

// Overwrites without blending; `other` must fit at `corner`, as nothing is clipped.
void Bitmap::Paste(const Bitmap& other, glm::ivec2 corner) {
    for (int y = 0; y < other.size.y; ++y)
        std::copy_n(&other.At(0, y), other.size.x, &At(corner.x, corner.y + y));
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    std::vector<glm::u8vec3> topDown;
    // PNG rows start at the top, so they are written in reverse, without alpha.
    for (int y = size.y - 1; y >= 0; --y) {
        for (int x = 0; x < size.x; ++x) topDown.emplace_back(At(x, y));
    }
    if (!stbi_write_png(file.c_str(), size.x, size.y, 3, topDown.data(), 0)) {
        throw Error("cannot write {}", file.string());
    }
}

}  // namespace engine
