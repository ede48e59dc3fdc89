/*
 * Fits a text into its rectangle by wrapping and shrinking it, and paints the result. `fitted`
 * remembers the size and lines for one room; `Paint` and `FittedSize` redo it when the room
 * differs, and `SetText` drops it.
 */
#include "engine/ui/Label.h"

#include <utility>

#include "engine/data/Schema.h"
#include "engine/render/Font.h"

namespace engine {
namespace {

constexpr float kShrinkStep = 0.94f;
constexpr float kSmallestSize = 6;
/// So that rounding never shrinks a text whose rectangle was made to fit it.
constexpr float kSlack = 0.5f;

}  // namespace

void Label::Describe(Schema<Label>& schema) {
    schema.Field("text", &Label::text);
    schema.Field("size", &Label::size);
    schema.Field("color", &Label::color);
    schema.Field("align", &Label::align);
    schema.Field("wrap", &Label::wrap);
    schema.Field("outline", &Label::outline);
    schema.Field("outlineColor", &Label::outlineColor);
    schema.Property("Text", &Label::text);
    schema.Method("SetText", &Label::Show);
    schema.Method("SetColor", &Label::SetColor);
}

void Label::SetText(std::string newText) {
    if (newText == text) return;
    text = std::move(newText);
    fitted.reset();
    // The fit is dropped first because its check compares the room only, not the text. The layout
    // follows because `Measure` depends on the text.
    Transform().Invalidate();
}

void Label::Show(const Value& value) {
    SetText(value.ToText());
}

// Measured at full size and without wrapping, whatever room there is.
Vec2 Label::Measure() const {
    return Font::Measure(text, size);
}

float Label::FittedSize() const {
    const Vec2 room = Transform().Size();
    if (!fitted || fitted->room != room) fitted = Fit(room);
    return fitted->size;
}

Label::Fitted Label::Fit(Vec2 room) const {
    Fitted fit{room, size, text};
    for (; fit.size > kSmallestSize; fit.size *= kShrinkStep) {
        // Wrapped anew at each size, since smaller letters let more words onto a line.
        if (wrap) fit.lines = Wrap(fit.size, room.x + kSlack);
        const Vec2 needed = Font::Measure(fit.lines, fit.size);
        // The gap below the last line need not fit.
        const float gap = (Font::kLineHeight - 1) * fit.size;
        if (needed.x <= room.x + kSlack && needed.y - gap <= room.y + kSlack) break;
    }
    return fit;
}

// Fills each line with as many words as fit. When only "one" fits the width, "one two\nsix"
// becomes "one\ntwo\nsix". A word wider than the line stays whole on a line of its own, and `Fit`
// then shrinks the text.
std::string Label::Wrap(float size, float width) const {
    std::string lines;
    std::string line;
    bool first = true;
    const auto endLine = [&] {
        lines += (std::exchange(first, false) ? "" : "\n") + line;
        line.clear();
    };
    // Runs once more at the very end, so that a closing line break still yields its empty last
    // line.
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = text.find_first_of(" \n", start);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(start, end - start);
        const std::string longer = line.empty() ? word : line + ' ' + word;
        if (!line.empty() && Font::Measure(longer, size).x > width) {
            endLine();
            line = word;
        } else {
            line = longer;
        }
        if (end == text.size() || text[end] == '\n') endLine();
        start = end + 1;
    }
    return lines;
}

void Label::Paint(const Brush& brush) const {
    if (text.empty()) return;
    if (!fitted || fitted->room != brush.size) fitted = Fit(brush.size);
    const float em = fitted->size * brush.scale;
    Color fill = color;
    // Only the alpha of the brush's tint reaches the letters, so they keep their hue.
    fill.a *= brush.TintWords(kWhite).a;
    Color rim = outlineColor.value_or(Lightness(color) < 0.5f ? kWhite : kInk);
    // Takes the label's own alpha, not that of `fill`, because `TintWords` below brings in the
    // brush's.
    rim.a *= color.a;
    // The outline is a share of the letter size: 0.1 at 40 pixels gives 4, and a drop of 2.
    brush.overlay->Add(OverlayText{.rect = brush.Pixels(),
                                   .text = fitted->lines,
                                   .size = em,
                                   .color = fill,
                                   .align = align,
                                   .outline = outline * em,
                                   .outlineColor = brush.TintWords(rim),
                                   .drop = outline * em / 2});
}

}  // namespace engine
