#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/platform/Gl.h"

namespace engine {

class Sprite;

/// The one texture that holds letters and icons. Each is made when it is first asked for.
class Atlas {
public:
    static constexpr int kSide = 2048;

    /// Takes a sprite's picture, so many pixels square, with premultiplied alpha.
    using Photographer = std::function<Bitmap(const Sprite&, int pixels)>;
    struct Letter {
        Rect texels;
        Vec2 offset;  ///< See `Font::Glyph`.
    };

    explicit Atlas(Photographer photographer);

    const Letter& Find(char32_t letter);
    /// The texels of a picture that is good for showing at that size.
    Rect Find(const Sprite& sprite, float pixels);

    /// Starts afresh if it has run full, which voids all that was found before.
    bool ClearIfFull();
    void Bind(int unit) const { texture.Bind(unit); }

private:
    struct Icon {
        Handle<const Sprite> sprite;
        int side;
        Rect texels;
    };
    /// A row of pictures of about one height.
    struct Shelf {
        int bottom;
        int height;
        int used;
    };

    Rect Store(const Bitmap& image);

    Photographer photographer;
    gl::Texture texture;
    std::map<char32_t, Letter> letters;
    std::vector<Icon> icons;
    std::vector<Shelf> shelves;
    bool full = false;
};

}  // namespace engine
