/*
 * Caches letters and icons in one texture, rendering each on its first request and packing it onto
 * horizontal shelves. Both `Find` methods look in their own list first and otherwise go through
 * `Store`. When no shelf fits and no new one can be opened, `Store` sets `full` and gives an empty
 * rectangle, which is cached as well. `ClearIfFull` then forgets everything, after which callers
 * must look their texels up again.
 */
#include "engine/platform/Atlas.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "engine/render/Font.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

constexpr float kSmallestIcon = 32;
constexpr float kLargestIcon = 512;
constexpr int kShelfStep = 16;

}  // namespace

Atlas::Atlas(Photographer photographer)
    : photographer(std::move(photographer)), texture(gl::Texture::Format::Bytes, glm::ivec2(kSide)) {}

const Atlas::Letter& Atlas::Find(char32_t letter) {
    if (const auto known = letters.find(letter); known != letters.end()) return known->second;
    const Font::Glyph glyph = Font::Render(letter);
    Bitmap image(glyph.size);
    std::ranges::transform(glyph.distances, image.Data(),
                           [](std::uint8_t distance) { return Pixel(distance); });
    // A glyph without an image, such as a space, takes no room but keeps its offset. The reference
    // stays valid until the map is cleared.
    return letters[letter] = {glyph.distances.empty() ? Rect() : Store(image), glyph.offset};
}

Rect Atlas::Find(const Sprite& sprite, float pixels) {
    // A picture is never shrunk to less than half, which plain filtering does well.
    const auto side = static_cast<int>(
        std::bit_ceil(static_cast<unsigned>(std::clamp(pixels, kSmallestIcon, kLargestIcon))));
    const auto known = std::ranges::find_if(
        icons, [&](const Icon& icon) { return icon.side == side && icon.sprite == &sprite; });
    if (known != icons.end()) return known->texels;
    // A request for 100 pixels makes a picture of 128, which later requests from 65 to 128 share.
    icons.push_back({sprite, side, Store(photographer(sprite, side))});
    return icons.back().texels;
}

bool Atlas::ClearIfFull() {
    if (!std::exchange(full, false)) return false;
    letters.clear();
    icons.clear();
    shelves.clear();
    return true;
}

Rect Atlas::Store(const Bitmap& image) {
    const glm::ivec2 size = image.Size();
    // Rounds up to whole steps, so that 20 becomes 32 and images of similar height share a shelf.
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    auto shelf = std::ranges::find_if(
        shelves, [&](const Shelf& row) { return row.height == height && row.used + size.x <= kSide; });
    if (shelf == shelves.end()) {
        const int bottom = shelves.empty() ? 0 : shelves.back().bottom + shelves.back().height;
        // Once `full` is set no further shelf opens, even for a lower image, though existing
        // shelves still take what fits.
        full |= bottom + height > kSide;
        if (full) return {};
        // Shelves are added at the end, so the last one marks where the free space begins.
        shelf = shelves.insert(shelf, {bottom, height, 0});
    }
    const glm::ivec2 corner(shelf->used, shelf->bottom);
    shelf->used += size.x;
    texture.Write(image, corner);
    // Half a texel in, so that filtering never reaches a neighbour.
    return {Vec2(corner) + 0.5f, Vec2(size) - 1.0f};
}

}  // namespace engine
