/*
 * Checks the base64 codec and the lossy UTF-8 conversion against exact outputs, including all 256
 * byte values, refused input and malformed sequences.
 */
#include "text.hpp"

#include <gtest/gtest.h>

using namespace pelmora::plugins;

TEST(PluginText, base64_round_trips_every_byte_and_refuses_garbage)
{
    std::string all;
    for (int i = 0; i < 256; ++i)
        all.push_back(static_cast<char>(i));
    EXPECT_EQ(from_base64(to_base64(all)).value(), all);
    EXPECT_EQ(to_base64("hi"), "aGk=");
    EXPECT_EQ(from_base64("").value(), "");
    // In turn: missing padding, inner white space, a character outside the alphabet, and data
    // after the padding.
    for (auto bad : { "aGk", "a Gk=", "aG!k", "aGk=x" })
        EXPECT_EQ(from_base64(bad).error(), "invalid base64 data") << bad;
}

TEST(PluginText, invalid_utf8_becomes_replacement_characters)
{
    EXPECT_EQ(utf8_lossy("plain ÅÄÖ €"), "plain ÅÄÖ €");
    EXPECT_EQ(utf8_lossy("a\xFF" "b"), "a\xEF\xBF\xBD" "b");
    EXPECT_EQ(utf8_lossy("\xE2\x82"), "\xEF\xBF\xBD");          // cut short
    // The cut-off prefix above collapses into one U+FFFD, but here the three bytes are replaced
    // one by one.
    EXPECT_EQ(utf8_lossy("\xED\xA0\x80"), "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");  // a surrogate
    EXPECT_EQ(utf8_lossy("\xC0\xAF"), "\xEF\xBF\xBD\xEF\xBF\xBD");  // overlong
}
