#include "core/utf8.hpp"

#include <gtest/gtest.h>

#include <vector>

using namespace pelmora;

namespace {

struct Case {
    std::string bytes;
    std::string text;  // the lossy form; a text is well-formed exactly when it comes back unchanged
};

const std::string r = "\xEF\xBF\xBD";

const std::vector<Case> kCases {
    { "", "" }, { "plain ascii", "plain ascii" }, { "plain ÅÄÖ €", "plain ÅÄÖ €" }, { "caf\xC3\xA9 \xF0\x9F\x90\x8E", "caf\xC3\xA9 \xF0\x9F\x90\x8E" },
    { "gr\xC3\xBC\xC3\x9F \xE2\x82\xAC \xF0\x9F\x90\xB4", "gr\xC3\xBC\xC3\x9F \xE2\x82\xAC \xF0\x9F\x90\xB4" }, { "\xFF", r },
    { "a\xFF"
      "b",
        "a" + r + "b" },
    { "\xC3", r },  // a lead byte alone
    { "\xE2\x82", r },  // a sequence cut short at the end
    { "ab\xE2\x82", "ab" + r },
    { "\xE2\x82"
      "x",
        r + "x" },  // cut short before another character
    { "\xC0\xAF", r + r },  // overlong lead bytes are never valid
    { "\xE0\x80\xAF", r + r + r },  // an overlong three-byte form
    { "\xED\xA0\x80", r + r + r },  // a surrogate: the lead alone is a subpart
    { "\xF4\x90\x80\x80", r + r + r + r },  // beyond U+10FFFF
    { "\x80\x80", r + r },  // stray continuation bytes
};

}  // namespace

TEST(Utf8, each_ill_formed_subpart_becomes_one_replacement_character)
{
    for (const auto& c : kCases)
        EXPECT_EQ(utf8_lossy(c.bytes), c.text) << testing::PrintToString(c.bytes);
}

TEST(Utf8, the_check_passes_exactly_the_texts_that_need_no_replacement)
{
    for (const auto& c : kCases)
        EXPECT_EQ(is_utf8(c.bytes), c.bytes == c.text) << testing::PrintToString(c.bytes);
}
