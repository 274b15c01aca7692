#include "core/base64.hpp"

#include <gtest/gtest.h>

using namespace pelmora;

TEST(Base64, round_trips_every_byte_and_refuses_garbage)
{
    std::string all;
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
    EXPECT_EQ(to_base64(std::string("\0\xff", 2)), "AP8=");
    EXPECT_EQ(from_base64("AP8="), std::string("\0\xff", 2));
    EXPECT_FALSE(from_base64("AP8"));
    EXPECT_FALSE(from_base64("A*8="));
}
