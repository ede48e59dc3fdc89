#include "engine/core/Text.h"

#include <algorithm>

#include <fmt/core.h>

namespace engine {

std::string FillPattern(std::string_view pattern, std::span<const std::string> values) {
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const bool braced = pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}';
        const auto index = braced ? static_cast<std::size_t>(pattern[i + 1] - '0') : values.size();
        if (index < values.size()) {
            text += values[index];
            i += 2;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

std::string FillPattern(std::string_view pattern, const std::string& value) {
    return FillPattern(pattern, std::span(&value, 1));
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    while (true) {
        const std::size_t end = text.find(separator);
        std::string_view piece = text.substr(0, end);
        while (piece.starts_with(' ')) piece.remove_prefix(1);
        while (piece.ends_with(' ')) piece.remove_suffix(1);
        pieces.push_back(piece);
        if (end == std::string_view::npos) return pieces;
        text.remove_prefix(end + separator.size());
    }
}

namespace {

/// The length of the well-formed UTF-8 sequence of one code point at the start of `text`, and the
/// code point; 0 when it is not one.
std::size_t DecodeUtf8(std::string_view text, char32_t& point) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    const std::size_t length = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 0;
    if (length == 0 || lead > 0xf4 || text.size() < length) return 0;
    point = lead & (0x7f >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xc0) != 0x80) return 0;
        point = point << 6 | (byte(i) & 0x3f);
    }
    constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = point >= 0xd800 && point <= 0xdfff;
    return point < kLeast[length] || surrogate || point > 0x10ffff ? 0 : length;
}

}  // namespace

std::string Printable(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    while (!text.empty()) {
        const auto first = static_cast<unsigned char>(text.front());
        char32_t point = 0;
        const std::size_t sequence = first >= 0x80 ? DecodeUtf8(text, point) : 0;
        const std::size_t length = std::max<std::size_t>(sequence, 1);
        if (first == '\\') {
            shown += "\\\\";
        } else if (first >= 0x20 && first < 0x7f) {
            shown += static_cast<char>(first);
        } else if (first == '\n' || first == '\r' || first == '\t') {
            shown += first == '\n' ? "\\n" : first == '\r' ? "\\r" : "\\t";
        } else if (sequence > 0 && point >= 0xa0) {
            shown += text.substr(0, length);
        } else {
            // A control byte, a byte that is not UTF-8, or a C1 control written in UTF-8, which some
            // terminals obey like the escape byte.
            for (const char byte : text.substr(0, length))
                shown += fmt::format("\\x{:02x}", static_cast<unsigned char>(byte));
        }
        text.remove_prefix(length);
    }
    return shown;
}

}  // namespace engine
