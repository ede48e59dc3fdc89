/*
 * Measures text and renders letters as distance fields through FreeType. Advance and Render share
 * one Typeface, whose face has a single glyph slot that each Load overwrites, so a slot must be
 * used up before the next letter is loaded. Advance adds the same extra weight that Render gives
 * the outline, which keeps the spacing in step with the bolder shapes.
 */
#include "engine/render/Font.h"

#include <algorithm>
#include <bit>
#include <unordered_map>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H
#include FT_OUTLINE_H

#include "engine/core/Error.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

constexpr const char* kFontFile = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
/// Even the bold cut is too thin over a busy picture; in ems.
constexpr float kExtraWeight = 0.03f;
/// FreeType counts in 64ths of a pixel.
constexpr float kUnitsPerEm = Font::kGlyphEm * 64.0f;

class Typeface {
public:
    Typeface() {
        if (FT_Init_FreeType(&library) != 0) throw Error("cannot start FreeType");
        if (FT_New_Face(library, kFontFile, 0, &face) != 0) {
            // A constructor that throws gets no destructor call, so the library has to be released
            // here.
            FT_Done_FreeType(library);
            throw Error("cannot read the font {}", kFontFile);
        }
        FT_Set_Pixel_Sizes(face, 0, Font::kGlyphEm);
        FT_Property_Set(library, "bsdf", "spread", &Font::kGlyphReach);
    }
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;
    // This releases the face too, since it belongs to the library.
    ~Typeface() { FT_Done_FreeType(library); }

    /// Valid until the next call.
    FT_GlyphSlot Load(char32_t letter) {
        if (FT_Load_Char(face, letter, FT_LOAD_NO_HINTING) != 0)
            throw Error("the font {} is damaged", kFontFile);
        return face->glyph;
    }

    float Advance(char32_t letter) {
        const auto [entry, added] = advances.try_emplace(letter);
        // Each letter is loaded only for its first measurement. An advance of 1536 units gives
        // 1536 / 3072 + 0.03 = 0.53 em.
        if (added) entry->second = static_cast<float>(Load(letter)->advance.x) / kUnitsPerEm + kExtraWeight;
        return entry->second;
    }

private:
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    std::unordered_map<char32_t, float> advances;
};

}  // namespace

Vec2 Font::Measure(std::string_view text, float size) {
    // Starts with one line, so empty text still has a height.
    Vec2 ems{0, kLineHeight};
    float pen = 0;
    for (const char32_t letter : Letters(text)) {
        if (letter == '\n') {
            pen = 0;
            ems.y += kLineHeight;
        } else {
            pen += Advance(letter);
            ems.x = std::max(ems.x, pen);
        }
    }
    return ems * size;
}

std::u32string Font::Letters(std::string_view text) {
    std::u32string letters;
    for (const char character : text) {
        const auto byte = static_cast<std::uint8_t>(character);
        // The count is 0 for ASCII, 1 for a continuation byte and 2 to 4 for a lead byte; the mask
        // strips those marks. For the bytes C3 A9, 3 is pushed, then becomes 3 << 6 | 0x29 = 0xE9.
        const int leadingOnes = std::countl_one(byte);
        const char32_t bits = byte & (0x7fu >> leadingOnes);
        if (leadingOnes == 1 && !letters.empty()) {
            letters.back() = letters.back() << 6 | bits;
        } else {
            letters.push_back(bits);
        }
    }
    return letters;
}

float Font::Advance(char32_t letter) {
    return Slot<Typeface>().Advance(letter);
}

Font::Glyph Font::Render(char32_t letter) {
    FT_GlyphSlot slot = Slot<Typeface>().Load(letter);
    // A space, for instance, has an advance but no outline.
    if (slot->outline.n_points == 0) return {};
    FT_Outline_Embolden(&slot->outline, static_cast<FT_Pos>(kExtraWeight * kUnitsPerEm));
    // Distances taken from the filled picture are right where strokes overlap; those from the outline are
    // not.
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0 || FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) != 0) {
        return {};
    }

    const FT_Bitmap& bitmap = slot->bitmap;
    Glyph glyph{.size = {bitmap.width, bitmap.rows}};
    // FreeType gives the height of the top row above the baseline: a top of 40 with 55 rows puts
    // the lower edge at -15.
    glyph.offset = {slot->bitmap_left, slot->bitmap_top - glyph.size.y};
    // The last row comes first, to run from the bottom up. Rows are copied one by one because the
    // pitch may exceed the width.
    for (std::ptrdiff_t row = glyph.size.y - 1; row >= 0; --row) {
        const std::uint8_t* start = bitmap.buffer + row * bitmap.pitch;
        glyph.distances.insert(glyph.distances.end(), start, start + glyph.size.x);
    }
    return glyph;
}

}  // namespace engine
