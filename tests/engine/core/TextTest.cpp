#include <gtest/gtest.h>

#include "engine/core/Text.h"

namespace {

using engine::Printable;

TEST(TextTest, PrintableLeavesNothingForATerminalToObey) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Build_Tent_tent: 60 Wood", "Build_Tent_tent: 60 Wood"},
        {"Île aux Épines 🌴", "Île aux Épines 🌴"},      // UTF-8 stays as it is
        {"\x1b[2Jgone", "\\x1b[2Jgone"},               // an escape sequence
        {"\x1b]0;title\x07", "\\x1b]0;title\\x07"},    // a window title and a bell
        {"\xc2\x9bK", "\\xc2\\x9bK"},                  // the one-byte CSI, written in UTF-8
        {"body \xff end", "body \\xff end"},           // not UTF-8
        {"\xc0\xaf", "\\xc0\\xaf"},                    // an overlong slash
        {"\xe0\x83\xa9", "\\xe0\\x83\\xa9"},           // an overlong é
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},           // a surrogate
        {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},  // above U+10FFFF
        {"cut \xe2\x82", "cut \\xe2\\x82"},            // a sequence cut short
        {"\xe2\x82Z", "\\xe2\\x82Z"},                  // or broken off
        {"one\nfault: forged\r\tline", "one\\nfault: forged\\r\\tline"},
        {std::string_view("nul\0after\x7f", 10), "nul\\x00after\\x7f"},
        {"C:\\x1b", "C:\\\\x1b"},  // a backslash cannot pass for an escape
        {"", ""},
    };
    for (const auto& [text, shown] : cases) {
        SCOPED_TRACE(std::string(shown));
        EXPECT_EQ(Printable(text), shown);
    }
}

}  // namespace
