#include "video/text.hpp"

#include <gtest/gtest.h>

using namespace pelmora::video;

TEST(LossyText, each_ill_formed_subpart_becomes_one_replacement_character)
{
    const std::string r = "\xEF\xBF\xBD";
    struct Case {
        std::string bytes;
        std::string text;
    };
    for (const auto& c : std::vector<Case> {
             { "plain ascii", "plain ascii" },
             { "caf\xC3\xA9 \xF0\x9F\x90\x8E", "caf\xC3\xA9 \xF0\x9F\x90\x8E" },
             { "a\xFF" "b", "a" + r + "b" },
             { "\xE2\x82", r },                       // a sequence cut short at the end
             { "\xE2\x82" "x", r + "x" },             // cut short before another character
             { "\xC0\xAF", r + r },                   // overlong lead bytes are never valid
             { "\xED\xA0\x80", r + r + r },           // a surrogate: the lead alone is a subpart
             { "\xF4\x90\x80\x80", r + r + r + r },   // beyond U+10FFFF
             { "\x80\x80", r + r },                   // stray continuation bytes
         }) {
        EXPECT_EQ(to_utf8_lossy(c.bytes), c.text);
    }
}

TEST(LossyText, lines_and_tails)
{
    EXPECT_TRUE(split_lines("").empty());
    EXPECT_EQ(split_lines("a\r\nb\n\nc"), (std::vector<std::string_view> { "a", "b", "", "c" }));
    EXPECT_EQ(split_lines("only\n"), (std::vector<std::string_view> { "only" }));
    EXPECT_EQ(stderr_tail("1\n2\n3\n4\n5\n6\n7\n"), "3\n4\n5\n6\n7");
    EXPECT_EQ(stderr_tail("one\r\n"), "one");
}
