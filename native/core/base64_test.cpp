/*
 * Checks the encoder together with the strict reader, then the lenient reader on its own. The
 * lenient cases are a table in which a row without bytes stands for a text that must be refused.
 */
#include "core/base64.hpp"

#include <optional>
#include <vector>

#include <gtest/gtest.h>

using namespace pelmora;

TEST(Base64, round_trips_every_byte_and_refuses_garbage)
{
    std::string all;
    // 256 bytes are 85 groups of three and one byte over, so the round trip also covers a padded
    // end.
    for (int i = 0; i < 256; ++i)
        all.push_back(static_cast<char>(i));
    EXPECT_EQ(from_base64(to_base64(all)).value(), all);
    EXPECT_EQ(to_base64("hi"), "aGk=");
    EXPECT_EQ(from_base64("").value(), "");
    for (auto bad : { "aGk", "a Gk=", "aG!k", "aGk=x" })
        EXPECT_EQ(from_base64(bad).error(), "invalid base64 data") << bad;
}

TEST(Base64, round_trips_and_refuses_malformed_text)
{
    // The length is given because the zero byte would otherwise end the string at once.
    EXPECT_EQ(to_base64(std::string("\0\xff", 2)), "AP8=");
    EXPECT_EQ(from_base64("AP8="), std::string("\0\xff", 2));
    EXPECT_FALSE(from_base64("AP8"));
    EXPECT_FALSE(from_base64("A*8="));
}

TEST(Base64, lenient_reading_stops_at_padding_and_drops_left_over_bits)
{
    struct Case {
        std::string_view text;
        std::optional<std::string> bytes;
    };
    // "TR" is completed to "TRAA", and 2 * 6 / 8 = 1 byte of the result is kept. "TWFuT" keeps 5 *
    // 6 / 8 = 3.
    for (const auto& c : std::vector<Case> {
             { "TWFu", "Man" },
             { "TWE", "Ma" },
             { "TWE=", "Ma" },
             { "TQ", "M" },
             { "TR", "M" },  // bits after the last whole byte that are not zero
             { "TWFuT", "Man" },  // one character holds no whole byte
             { "TQ==garbage!", "M" },
             { "=TWFu", "" },
             { "", "" },
             { "TW E", std::nullopt },
             { "TW-_", std::nullopt },
             { "TWFu!", std::nullopt },
             { std::string_view("TW\0E", 4), std::nullopt },
         }) {
        auto bytes = from_base64_lenient(c.text);
        if (c.bytes) {
            ASSERT_TRUE(bytes) << c.text;
            EXPECT_EQ(*bytes, *c.bytes) << c.text;
        } else {
            EXPECT_EQ(bytes.error(), "invalid base64 data") << c.text;
        }
    }
}
