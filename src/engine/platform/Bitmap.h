#pragma once

#include <filesystem>
#include <vector>

#include <glm/gtc/type_precision.hpp>

#include "engine/core/Math.h"

namespace engine {

/// Red, green, blue and alpha.
using Pixel = glm::u8vec4;

inline Vec4 Channels(const Color& color) {
    return {color.r, color.g, color.b, color.a};
}
inline Pixel ToPixel(Vec4 channels) {
    return glm::clamp(channels, 0.0f, 1.0f) * 255.0f + 0.5f;
}

/// A picture in memory, with its origin at the lower left.
class Bitmap {
public:
    explicit Bitmap(glm::ivec2 size) : size(size), pixels(static_cast<std::size_t>(size.x) * size.y) {}

    glm::ivec2 Size() const { return size; }
    Pixel& At(int x, int y) { return pixels[y * size.x + x]; }
    const Pixel& At(int x, int y) const { return pixels[y * size.x + x]; }
    Pixel* Data() { return pixels.data(); }
    const Pixel* Data() const { return pixels.data(); }

    Bitmap Halved() const;
    /// `other` must fit.
    void Paste(const Bitmap& other, glm::ivec2 corner);
    void SavePng(const std::filesystem::path& file) const;

private:
    glm::ivec2 size;
    std::vector<Pixel> pixels;
};

}  // namespace engine
